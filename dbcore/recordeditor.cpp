// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include "dbcore/recordeditor.h"

#include "dbcore/recordpanel.h"

#include "dbcore/datamessages.h"
#include "dbcore/formwait.h"
#include "dbprofile/langtable.h"
#include "dbprofile/profile.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/painthold.h"
#include "platform/gui/recordlist.h"


#include <cmath>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

bool isStockQuantity(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

RecordEditor::RecordEditor(WindowContext& window, EditorHost& host, const Controls& controls)
    : m_window(window), m_host(host), m_c(controls)
{
    const PanelControls& c = m_c.record;
    connect(m_c.M2Edit, &QAction::triggered, this, &RecordEditor::M2Edit_Click);
    connect(m_c.M1New, &QAction::triggered, this, &RecordEditor::M1New_Click);
    connect(m_c.M2Del, &QAction::triggered, this, &RecordEditor::M2Del_Click);
    connect(c.cmdOK, &VbCommandButton::Click, this, &RecordEditor::cmdOK_Click);
    connect(c.cmdOKNew, &VbCommandButton::Click, this, &RecordEditor::cmdOKNew_Click);
    connect(c.cmdCancel, &VbCommandButton::Click, this, &RecordEditor::cmdCancel_Click);
    connect(c.txtType, &VbTextBox::Change, this, &RecordEditor::txtType_Change);
    connect(c.txtMenge, &VbTextBox::Change, this, &RecordEditor::txtMenge_Change);
    connect(c.VScroll1, &VbScrollBar::Change, this, &RecordEditor::VScroll1_Change);
    connect(c.cmdSafe, &VbCommandButton::Click, this, &RecordEditor::cmdSafe_Click);
    c.txtType->keyPress = [this](int& k) { txtType_KeyPress(k); };
    c.txtMenge->keyPress = [this](int& k) { txtMenge_KeyPress(k); };
}

void RecordEditor::setSearchPanelsEnabled(bool on)
{
    m_c.Frame2->setEnabled(on);
    m_c.Frame3->setEnabled(on);
}

void RecordEditor::UnlockFields()
{
    const PanelControls& c = m_c.record;
    m_window.panel().setLocked(false);
    c.cmdOK->show();
    c.cmdCancel->show();
    m_c.ListView1->setEnabled(false);
    c.cmdSafe->setEnabled(false);
}

void RecordEditor::LockFields()
{
    const PanelControls& c = m_c.record;
    m_window.panel().setLocked(true);
    c.cmdOK->hide();
    c.cmdCancel->hide();
    m_c.ListView1->setEnabled(true);
}

void RecordEditor::M2Edit_Click()
{
    // The menu offers it only while a record is shown.
    if (m_c.record.Frame1->caption().isEmpty())
        return;
    setSearchPanelsEnabled(false);
    UnlockFields();
    m_window.setTopMenusEnabled(false);
    focusFirstTabStop(m_c.record.Frame1);
}

void RecordEditor::M1New_Click()
{
    const PanelControls& c = m_c.record;
    setSearchPanelsEnabled(false);
    m_window.panel().clearShown();
    c.Label2->show();
    c.txtType->show();
    UnlockFields();
    m_window.panel().startNew();
    c.txtType->setFocus();
    txtType_Change();
    // cmdOKNew lies over cmdOK and is the only OK: cmdOK must take neither click nor key.
    c.cmdOK->hide();
    c.cmdOKNew->show();
    c.cmdOKNew->raise();
    m_window.setTopMenusEnabled(false);
}

bool RecordEditor::editStoreShown(bool quantityOnly)
{
    // The window is locked while the record is stored, and painted once when it is back in
    // display mode: not locked after the store, then unlocked.
    PaintHold hold(m_window.dialogParent());
    hold.setEnabled(m_window.dialogParent(), false);
    RecordListModel* records = m_c.ListView1->records();
    bool ok = true;
    const int row = m_host.shownRow();
    if (row >= 0) {
        m_window.panel().store(*records, row, quantityOnly, false);
        ok = m_host.writeDataFile();
    }
    doEvents();
    if (isEnding())
        return ok;
    leaveEditMode(hold);
    return ok;
}

// Back to display mode after a record was stored: nothing shown, everything enabled.
void RecordEditor::leaveEditMode(PaintHold& hold)
{
    LockFields();
    m_window.panel().clearShown();
    hold.quietly({m_window.dialogParent()}, [this] {
        setSearchPanelsEnabled(true);
        m_window.setTopMenusEnabled(true);
        m_window.setWindowEnabled(true);
        m_c.record.cmdSafe->setEnabled(true);
    });
}

void RecordEditor::cmdOK_Click()
{
    const FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    if (!editStoreShown(false) && !isEnding())
        m_host.reportWriteFailure();
}

void RecordEditor::cmdOKNew_Click()
{
    const PanelControls& c = m_c.record;
    if (c.txtType->text().isEmpty()) {
        const MessageText& m = textsOrFirst(m_window.profile().typeMissingMessage, m_window.langCode());
        MsgBox(QString::fromUtf8(m.text), vbOKOnly | vbInformation, QString::fromUtf8(m.title));
        c.txtType->setFocus();
        return;
    }
    const FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    PaintHold hold(m_window.dialogParent());
    hold.setEnabled(m_window.dialogParent(), false);
    RecordListModel* records = m_c.ListView1->records();
    // Sorting the list and then adding the record at the top puts the list in the order
    // that adding first and sorting after gives: the sorted list takes the record straight
    // to its place, before the records of equal type.
    records->setSorted(true);
    const int row = records->add(0, QString(), c.txtType->storedText());
    if (row >= 0)
        m_window.panel().store(*records, row, false, true);
    c.Label2->hide();
    c.txtType->hide();
    c.cmdOKNew->hide();
    const bool ok = m_host.writeDataFile();
    doEvents();
    if (isEnding())
        return;
    leaveEditMode(hold);
    if (!ok)
        m_host.reportWriteFailure();
}

void RecordEditor::cmdCancel_Click()
{
    const FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    const PanelControls& c = m_c.record;
    c.Label2->hide();
    c.txtType->hide();
    c.cmdOKNew->hide();
    m_c.ListView1->records()->setSorted(true);
    setSearchPanelsEnabled(true);
    doEvents();
    if (isEnding())
        return;
    LockFields();
    doEvents();
    if (isEnding())
        return;
    m_window.panel().clearShown();
    doEvents();
    if (isEnding())
        return;
    m_window.setTopMenusEnabled(true);
    c.cmdSafe->setEnabled(true);
}

void RecordEditor::M2Del_Click()
{
    // Display mode only, with a shown record that is the selected one.
    if (m_c.record.Frame1->caption().isEmpty() || m_window.searchRunning())
        return;
    const FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    RecordListModel* records = m_c.ListView1->records();
    const int selected = m_c.ListView1->selectedRow();
    if (selected < 0 || selected >= records->count())
        return;
    const DeleteQuestion& d = textsOrFirst(m_window.profile().deleteQuestion, m_window.langCode());
    const QString text = QString::fromUtf8(d.sentence) + QStringLiteral("\n\n") + QString::fromUtf8(d.start)
                         + QLatin1Char('"') + records->text(selected) + QLatin1Char('"') + QString::fromUtf8(d.end);
    if (MsgBox(text, vbYesNo | vbQuestion, QString::fromUtf8(d.title)) != vbYes)
        return;
    const int row = m_host.shownRow();
    const bool removed = row >= 0;
    if (removed)
        records->remove(row);
    m_window.panel().clearShown();
    m_host.forgetShownRow();
    if (removed && !m_host.writeDataFile())
        m_host.reportWriteFailure();
}

void RecordEditor::txtType_Change()
{
    const PanelControls& c = m_c.record;
    c.cmdOKNew->setEnabled(m_window.profile().newRecordOkAlwaysEnabled || !c.txtType->text().isEmpty());
}

void RecordEditor::txtType_KeyPress(int& keyAscii)
{
    if (keyAscii > 0 && keyAscii < 0x10000 && m_window.profile().typeDroppedKeys.contains(QChar(keyAscii)))
        keyAscii = 0;
}

void RecordEditor::txtMenge_KeyPress(int& keyAscii) { numberKey(keyAscii, false, true); }

void RecordEditor::txtMenge_Change()
{
    const PanelControls& c = m_c.record;
    const double n = val(c.txtMenge->text());
    if (n >= -c.VScroll1->maximum() && n <= -c.VScroll1->minimum())
        c.VScroll1->setValue(-static_cast<int>(std::nearbyint(n)));
}

void RecordEditor::VScroll1_Change()
{
    const PanelControls& c = m_c.record;
    // The arrows count only a quantity that is a whole number from 0 to 9999; any other
    // text stays as it is.
    if (!isStockQuantity(c.txtMenge->text()))
        return;
    c.txtMenge->setText(QString::number(-c.VScroll1->value()));
}

void RecordEditor::cmdSafe_Click()
{
    const PanelControls& c = m_c.record;
    if (c.Frame1->caption().isEmpty() || m_window.searchRunning())
        return;
    // The wait box takes the activation with it when it goes.
    FocusReturn focusBack(m_window.dialogParent(), m_c.typeSearch);
    QWidget* wait = openWaitBox();
    m_window.setWindowEnabled(false);
    doEvents();
    const QString type = c.Frame1->caption();
    bool ok = true;
    if (!isEnding()) {
        ok = editStoreShown(true);
        doEvents();
    }
    if (!isEnding()) {
        m_host.putTypeInSearch(type);
        doEvents();
    }
    if (!isEnding())
        m_window.setWindowEnabled(true);
    closeWaitBox(wait);
    if (isEnding())
        return;
    // The stored type stands in the search box, where Enter lists it: the keyboard goes there.
    focusBack.moveOnTo(m_c.typeSearch);
    if (!ok)
        m_host.reportWriteFailure();
}

QWidget* RecordEditor::openWaitBox()
{
    auto* wait = new FormWait(m_window.langCode());
    wait->Form_Load();
    wait->show();
    return wait;
}

void RecordEditor::closeWaitBox(QWidget* box) { static_cast<FormWait*>(box)->Unload(); }

} // namespace dbcore
