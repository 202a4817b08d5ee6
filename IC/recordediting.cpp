// The IC main window's editing: new, modify, the accept buttons, cancel, delete and the
// quantity store.
#include "IC/recordediting.h"

#include "IC/icrecord.h"
#include "IC/ictexts.h"
#include "IC/packagepictures.h"
#include "IC/typebrowser.h"
#include "appframe/mainframe.h"
#include "menukit/winmenu.h"
#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/multiline.h"
#include "platform/gui/painthold.h"
#include "platform/gui/recordlist.h"

#include <QAction>
#include <QScopeGuard>

namespace ic {

using namespace platform;

RecordEditing::RecordEditing(EditingHost& host, const EditingControls& controls, TypeBrowser& browser,
                             PackagePictures& pictures)
    : m_host(host), m_c(controls), m_browser(browser), m_pictures(pictures)
{
    connect(m_c.M1New, &QAction::triggered, this, &RecordEditing::M1New_Click);
    connect(m_c.M2Edit, &QAction::triggered, this, &RecordEditing::M2Edit_Click);
    connect(m_c.M2Clear, &QAction::triggered, this, &RecordEditing::M2Clear_Click);
    // The box and the spinner feed each other through these two connections; they settle because
    // the number handed over comes back as the same number.
    connect(m_c.txtMenge, &VbTextBox::Change, this, &RecordEditing::txtMenge_Change);
    connect(m_c.VScroll1, &VbScrollBar::Change, this, &RecordEditing::VScroll1_Change);
    connect(m_c.cmdSafe, &VbCommandButton::Click, this, &RecordEditing::cmdSafe_Click);
    connect(m_c.cmdOK, &VbCommandButton::Click, this, &RecordEditing::cmdOK_Click);
    connect(m_c.cmdOK2, &VbCommandButton::Click, this, &RecordEditing::cmdOK2_Click);
    connect(m_c.cmdCancel, &VbCommandButton::Click, this, &RecordEditing::cmdCancel_Click);
    connect(m_c.txtType, &VbTextBox::Change, this, &RecordEditing::txtType_Change);
}

void RecordEditing::load()
{
    // The range runs backwards because the up arrow of a vertical scroll bar lowers its value. The
    // quantity is the negated value: 12 is held as -12, and a step up to -13 shows as 13.
    m_c.VScroll1->setMaximum(0);
    m_c.VScroll1->setMinimum(-9999);
}

void RecordEditing::setTopMenusEnabled(bool on)
{
    appframe::setMenusEnabled({m_c.Menu1, m_c.Menu2, m_c.Menu3, m_c.Menu4}, on);
}

// Switches the shared detail area between viewing and entry. The accept and cancel buttons are
// left to the callers, since new and modify show different ones; cmdSafe is off in edit mode, so
// the quantity store cannot touch the selected row meanwhile.
void RecordEditing::setEditMode(bool on)
{
    m_c.ListView1->setEnabled(!on);
    m_c.Frame3->setEnabled(!on);
    m_c.Frame4->setVisible(!on);
    m_c.Frame5->setVisible(on);
    m_c.Frame6->setVisible(on);
    m_c.lblType->setVisible(!on);
    const QColor back = vbColor(on ? kEditBackground : kInfoBackground);
    for (VbMultiLineBox* box : {m_c.txtNote, m_c.txtPin}) {
        box->setBackColor(back);
        box->setLocked(!on);
    }
    m_c.txtMenge->setBackColor(back);
    m_c.txtMenge->setLocked(!on);
    m_c.cmdSafe->setEnabled(!on);
}

void RecordEditing::M1New_Click()
{
    setTopMenusEnabled(false);
    m_host.closeSideWindows();
    m_pictures.offerPackages(QString(), true);
    m_c.lblType->setCaption(QString());
    setEditMode(true);
    m_c.txtNote->setText(QString());
    m_c.txtPin->setText(QString());
    m_c.txtMenge->setText(QString());
    m_c.cmdOK->setVisible(true);
    m_c.cmdCancel->setVisible(true);
    // The new record has no type yet; txtType_Change() enables the button with the first character
    // typed.
    m_c.cmdOK->setEnabled(false);
    m_c.txtType->setFocus();
}

void RecordEditing::M2Edit_Click()
{
    if (m_browser.shownType().isEmpty())
        return;
    const int row = m_browser.selectedRow();
    m_host.closeSideWindows();
    setTopMenusEnabled(false);
    // The stored package is kept whatever its letter case.
    m_pictures.offerPackages(row >= 0 ? m_browser.records()->subItem(row, kPackage) : QString(), false);
    // The type has to move to the entry box before the next line empties the label it is read
    // from.
    m_c.txtType->setText(m_c.lblType->caption());
    m_c.lblType->setCaption(QString());
    setEditMode(true);
    m_c.cmdOK2->setVisible(true);
    m_c.cmdCancel->setVisible(true);
    // Typing a type enables cmdOK again through txtType_Change(), but storeEntry() also demands
    // that the button is visible.
    m_c.cmdOK->setEnabled(false);
    // The keyboard goes on where the record begins, as for a new record.
    m_c.txtType->setFocus();
}

void RecordEditing::addFromEntryBoxes()
{
    // These two boxes hold the encoded form of the texts, and the record takes its note and pinout
    // from them.
    m_c.txtNote2->setText(encodeNote(m_c.txtNote->text()));
    m_c.txtPin2->setText(encodeNote(m_c.txtPin->text()));
    const QString quantity = storedQuantity(m_c.txtMenge->text());
    // Added at the top of the sorted list, the record goes straight to its place, before
    // the records of equal type.
    m_browser.records()->add(0, QString(),
                             {storedType(m_c.txtType->text()), m_pictures.chosenPackage(), m_c.txtNote2->text(),
                              m_c.txtPin2->text(), quantity});
}

void RecordEditing::storeEntry(VbCommandButton* accept, bool replace)
{
    if (m_storing || !accept->isVisible() || !accept->isEnabled())
        return;
    const FocusReturn focusBack(m_host.dialogParent(), m_c.txtSuch);
    m_storing = true;
    // The window is locked while the record is stored and painted once afterwards: only
    // what the store changed, not the locked window and then the unlocked one.
    QWidget* window = m_host.dialogParent();
    PaintHold hold(window);
    hold.setEnabled(window, false);
    // Locals are destroyed in reverse order: this guard unlocks the window first, then the paint
    // hold ends, and focusBack comes last, when the window can take the keyboard again.
    const auto done = qScopeGuard([this, window, &hold] {
        m_storing = false;
        if (!isEnding())
            hold.setEnabled(window, true);
    });
    const int row = m_browser.selectedRow();
    // The old record goes first because row is only valid until the list changes; the new one may
    // sort in above it. Without a selected row the entry is simply added.
    if (replace && row >= 0)
        m_browser.records()->remove(row);
    addFromEntryBoxes();
    m_host.writeRecords();
    // Cancel doubles as the way back to view mode: it undoes nothing in the list or file, so the
    // stored record stays.
    cmdCancel_Click();
}

void RecordEditing::cmdOK_Click() { storeEntry(m_c.cmdOK, false); }
void RecordEditing::cmdOK2_Click() { storeEntry(m_c.cmdOK2, true); }

void RecordEditing::cmdCancel_Click()
{
    setEditMode(false);
    m_c.cmdOK->setVisible(false);
    m_c.cmdOK2->setVisible(false);
    m_c.cmdCancel->setVisible(false);
    m_pictures.clear();
    setTopMenusEnabled(true);
    m_c.txtType->setText(QString());
    m_c.txtNote->setText(QString());
    m_c.txtNote2->setText(QString());
    m_c.txtPin->setText(QString());
    m_c.txtPin2->setText(QString());
    m_c.txtMenge->setText(QString());
    m_browser.focusTypeBox();
}

void RecordEditing::M2Clear_Click()
{
    if (m_browser.shownType().isEmpty() || m_storing)
        return;
    const FocusReturn focusBack(m_host.dialogParent(), m_c.txtSuch);
    m_host.closeSideWindows();
    const int row = m_browser.selectedRow();
    if (row < 0)
        return;
    QString text, title;
    deleteQuestion(m_host.langCode(), m_browser.records()->text(row), text, title);
    if (MsgBox(text, vbYesNo | vbQuestion, title) != vbYes)
        return;
    // The answer came from a modal box: the list may not be the one asked about.
    if (isEnding() || m_browser.selectedRow() != row || m_browser.shownType().isEmpty())
        return;
    // The list changes before the file is written, because writeRecords() writes what the list
    // holds. A return added between here and the end would also have to reset m_storing and enable
    // the window.
    m_storing = true;
    QWidget* window = m_host.dialogParent();
    PaintHold hold(window);
    hold.setEnabled(window, false);
    m_browser.records()->remove(row);
    m_browser.clearShown();
    m_host.writeRecords();
    m_storing = false;
    if (!isEnding())
        hold.setEnabled(window, true);
}

void RecordEditing::cmdSafe_Click()
{
    // The keyboard goes to the type box even when nothing is stored below.
    m_browser.focusTypeBox();
    if (m_browser.shownType().isEmpty() || m_storing)
        return;
    const int row = m_browser.selectedRow();
    if (row < 0)
        return;
    m_host.stopSearch();
    m_storing = true;
    QWidget* window = m_host.dialogParent();
    PaintHold hold(window);
    hold.setEnabled(window, false);
    const QString type = m_browser.shownType();
    // Only the quantity changes; every other field stays as the file holds it.
    m_browser.records()->setSubItem(row, kQuantity, storedQuantity(m_c.txtMenge->text()));
    m_host.writeRecords();
    m_storing = false;
    if (!isEnding())
        hold.setEnabled(window, true);
    m_browser.showAgain(type);
}

void RecordEditing::txtType_Change()
{
    const bool any = !m_c.txtType->text().isEmpty();
    // Both buttons follow the box; only the one made visible can be used.
    m_c.cmdOK->setEnabled(any);
    m_c.cmdOK2->setEnabled(any);
}

void RecordEditing::txtMenge_Change()
{
    // The number at the start of the box; the spinner follows for 0 to 9999.
    const QString t = m_c.txtMenge->text();
    int v = 0;
    for (const QChar c : t) {
        // 12 Stk gives 1, then 12, and stops at the blank; abc and an empty box give 0. The limit
        // is tested before a digit is added, so v ends at 999999 at most and cannot overflow.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || v > 99999)
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    // The bounds are negated back to 0 and 9999; with 12345 in the box the spinner keeps its old
    // value.
    if (v >= -m_c.VScroll1->maximum() && v <= -m_c.VScroll1->minimum())
        m_c.VScroll1->setValue(-v);
}

void RecordEditing::VScroll1_Change()
{
    // An emptied box must stay empty: txtMenge_Change() reads it as 0 and moves the spinner there,
    // and without this test a 0 would be written back.
    if (!m_c.txtMenge->text().isEmpty())
        m_c.txtMenge->setText(QString::number(-m_c.VScroll1->value()));
}

} // namespace ic
