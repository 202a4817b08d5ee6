// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include "dbcore/form1.h"

#include "dbcore/datamessages.h"
#include "dbcore/formwait.h"
#include "dbprofile/langtable.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/painthold.h"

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

void Form1::wireEditing()
{
    const PanelControls& c = panelControls();
    connect(M2Edit, &QAction::triggered, this, &Form1::M2Edit_Click);
    connect(M1New, &QAction::triggered, this, &Form1::M1New_Click);
    connect(M2Del, &QAction::triggered, this, &Form1::M2Del_Click);
    connect(c.cmdOK, &VbCommandButton::Click, this, &Form1::cmdOK_Click);
    connect(c.cmdOKNew, &VbCommandButton::Click, this, &Form1::cmdOKNew_Click);
    connect(c.cmdCancel, &VbCommandButton::Click, this, &Form1::cmdCancel_Click);
    connect(c.txtType, &VbTextBox::Change, this, &Form1::txtType_Change);
    connect(c.txtMenge, &VbTextBox::Change, this, &Form1::txtMenge_Change);
    connect(c.VScroll1, &VbScrollBar::Change, this, &Form1::VScroll1_Change);
    connect(c.cmdSafe, &VbCommandButton::Click, this, &Form1::cmdSafe_Click);
    c.txtType->keyPress = [this](int& k) { txtType_KeyPress(k); };
    c.txtMenge->keyPress = [this](int& k) { txtMenge_KeyPress(k); };
}

void Form1::UnlockFields()
{
    const PanelControls& c = panelControls();
    m_panel->setLocked(false);
    c.cmdOK->show();
    c.cmdCancel->show();
    ListView1->setEnabled(false);
    c.cmdSafe->setEnabled(false);
}

void Form1::LockFields()
{
    const PanelControls& c = panelControls();
    m_panel->setLocked(true);
    c.cmdOK->hide();
    c.cmdCancel->hide();
    ListView1->setEnabled(true);
}

void Form1::M2Edit_Click()
{
    // The menu offers it only while a record is shown.
    if (panelControls().Frame1->caption().isEmpty())
        return;
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    UnlockFields();
    setTopMenusEnabled(false);
    focusFirstTabStop(panelControls().Frame1);
}

void Form1::M1New_Click()
{
    const PanelControls& c = panelControls();
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    ClearFields();
    c.Label2->show();
    c.txtType->show();
    UnlockFields();
    m_panel->startNew();
    c.txtType->setFocus();
    txtType_Change();
    // cmdOKNew lies over cmdOK and is the only OK: cmdOK must take neither click nor key.
    c.cmdOK->hide();
    c.cmdOKNew->show();
    c.cmdOKNew->raise();
    setTopMenusEnabled(false);
}

bool Form1::editStoreShown(bool quantityOnly)
{
    // The window is locked while the record is stored, and painted once when it is back in
    // display mode: not locked after the store, then unlocked.
    PaintHold hold(this);
    hold.setEnabled(this, false);
    RecordListModel* records = ListView1->records();
    bool ok = true;
    bool converted = false;
    const int row = lblIndex->caption().trimmed().toInt(&converted) - 1;
    if (converted && row >= 0 && row < records->count()) {
        m_panel->store(*records, row, quantityOnly, false);
        ok = lvw_WriteData(ListView1, dataFilePath());
    }
    doEvents();
    if (isEnding())
        return ok;
    leaveEditMode(hold);
    return ok;
}

// Back to display mode after a record was stored: nothing shown, everything enabled.
void Form1::leaveEditMode(PaintHold& hold)
{
    LockFields();
    ClearFields();
    hold.quietly({this}, [this] {
        Frame2->setEnabled(true);
        Frame3->setEnabled(true);
        setTopMenusEnabled(true);
        setEnabled(true);
        panelControls().cmdSafe->setEnabled(true);
    });
}

void Form1::cmdOK_Click()
{
    if (!editStoreShown(false) && !isEnding())
        reportWriteFailure();
}

void Form1::cmdOKNew_Click()
{
    const PanelControls& c = panelControls();
    if (c.txtType->text().isEmpty()) {
        const MessageText& m = textsOrFirst(m_profile.typeMissingMessage, langCode());
        MsgBox(QString::fromUtf8(m.text), vbOKOnly | vbInformation, QString::fromUtf8(m.title));
        c.txtType->setFocus();
        return;
    }
    PaintHold hold(this);
    hold.setEnabled(this, false);
    RecordListModel* records = ListView1->records();
    // Sorting the list and then adding the record at the top puts the list in the order
    // that adding first and sorting after gives: the sorted list takes the record straight
    // to its place, before the records of equal type.
    records->setSorted(true);
    const int row = records->add(0, QString(), c.txtType->storedText());
    if (row >= 0)
        m_panel->store(*records, row, false, true);
    c.Label2->hide();
    c.txtType->hide();
    c.cmdOKNew->hide();
    const bool ok = lvw_WriteData(ListView1, dataFilePath());
    doEvents();
    if (isEnding())
        return;
    leaveEditMode(hold);
    if (!ok)
        reportWriteFailure();
}

void Form1::cmdCancel_Click()
{
    const PanelControls& c = panelControls();
    c.Label2->hide();
    c.txtType->hide();
    c.cmdOKNew->hide();
    ListView1->records()->setSorted(true);
    Frame2->setEnabled(true);
    Frame3->setEnabled(true);
    doEvents();
    if (isEnding())
        return;
    LockFields();
    doEvents();
    if (isEnding())
        return;
    ClearFields();
    doEvents();
    if (isEnding())
        return;
    setTopMenusEnabled(true);
    c.cmdSafe->setEnabled(true);
}

void Form1::M2Del_Click()
{
    // Display mode only, with a shown record that is the selected one.
    if (panelControls().Frame1->caption().isEmpty() || searchRunning())
        return;
    RecordListModel* records = ListView1->records();
    const int selected = ListView1->selectedRow();
    if (selected < 0 || selected >= records->count())
        return;
    const DeleteQuestion& d = textsOrFirst(m_profile.deleteQuestion, langCode());
    const QString text = QString::fromUtf8(d.sentence) + QStringLiteral("\n\n") + QString::fromUtf8(d.start)
                         + QLatin1Char('"') + records->text(selected) + QLatin1Char('"') + QString::fromUtf8(d.end);
    if (MsgBox(text, vbYesNo | vbQuestion, QString::fromUtf8(d.title)) != vbYes)
        return;
    bool converted = false;
    const int row = lblIndex->caption().trimmed().toInt(&converted) - 1;
    const bool removed = converted && row >= 0 && row < records->count();
    if (removed)
        records->remove(row);
    ClearFields();
    lblIndex->setCaption(QString());
    if (removed && !lvw_WriteData(ListView1, dataFilePath()))
        reportWriteFailure();
}

void Form1::txtType_Change()
{
    const PanelControls& c = panelControls();
    c.cmdOKNew->setEnabled(m_profile.newRecordOkAlwaysEnabled || !c.txtType->text().isEmpty());
}

void Form1::txtType_KeyPress(int& keyAscii)
{
    if (keyAscii > 0 && keyAscii < 0x10000 && m_profile.typeDroppedKeys.contains(QChar(keyAscii)))
        keyAscii = 0;
}

void Form1::txtMenge_KeyPress(int& keyAscii) { numberKey(keyAscii, false, true); }

void Form1::txtMenge_Change()
{
    const PanelControls& c = panelControls();
    const double n = val(c.txtMenge->text());
    if (n >= -c.VScroll1->maximum() && n <= -c.VScroll1->minimum())
        c.VScroll1->setValue(-static_cast<int>(std::nearbyint(n)));
}

void Form1::VScroll1_Change()
{
    const PanelControls& c = panelControls();
    // The arrows count only a quantity that is a whole number from 0 to 9999; any other
    // text stays as it is.
    if (!isStockQuantity(c.txtMenge->text()))
        return;
    c.txtMenge->setText(QString::number(-c.VScroll1->value()));
}

void Form1::cmdSafe_Click()
{
    const PanelControls& c = panelControls();
    if (c.Frame1->caption().isEmpty() || searchRunning())
        return;
    QWidget* wait = openWaitBox();
    setEnabled(false);
    doEvents();
    const QString type = c.Frame1->caption();
    bool ok = true;
    if (!isEnding()) {
        ok = editStoreShown(true);
        doEvents();
    }
    if (!isEnding()) {
        txtSuch->setText(QString());
        const int limit = txtSuch->typingLimit();
        txtSuch->setText(limit > 0 ? upperCase(type).left(limit) : upperCase(type));
        doEvents();
    }
    if (!isEnding())
        setEnabled(true);
    closeWaitBox(wait);
    if (!isEnding() && !ok)
        reportWriteFailure();
}

void Form1::reportWriteFailure()
{
    dbcore::reportWriteFailure(langCode(), m_dataFile, dataFilePath());
}

QWidget* Form1::openWaitBox()
{
    auto* wait = new FormWait(langCode());
    wait->Form_Load();
    wait->show();
    return wait;
}

void Form1::closeWaitBox(QWidget* box) { static_cast<FormWait*>(box)->Unload(); }

} // namespace dbcore
