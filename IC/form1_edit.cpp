// The IC main window's editing: new, modify, the accept buttons, cancel, delete and the
// quantity store. Every change rewrites the data file at once; the changes run without
// yielding and with the window disabled, so a second click cannot act twice.
#include "IC/form1.h"

#include "IC/ictexts.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/painthold.h"

#include <QScopeGuard>

namespace ic {

using namespace platform;

void Form1::setTopMenusEnabled(bool on)
{
    for (QMenu* m : {static_cast<QMenu*>(Menu1), static_cast<QMenu*>(Menu2), static_cast<QMenu*>(Menu3),
                     static_cast<QMenu*>(Menu4)})
        m->menuAction()->setEnabled(on);
}

void Form1::fillPackageList(const QString& stored)
{
    QStringList names = packageNames(caseFolder(), true);
    names.append(kNoPackage);
    if (usablePackageName(stored)
        && std::none_of(names.cbegin(), names.cend(), [&](const QString& n) { return n.compare(stored, Qt::CaseInsensitive) == 0; }))
        names.append(stored);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names)
        cboCase->AddItem(name);
}

void Form1::setEditMode(bool on)
{
    ListView1->setEnabled(!on);
    Frame3->setEnabled(!on);
    Frame4->setVisible(!on);
    Frame5->setVisible(on);
    Frame6->setVisible(on);
    lblType->setVisible(!on);
    const QColor back = vbColor(on ? kEditBackground : kInfoBackground);
    for (VbMultiLineBox* box : {txtNote, txtPin}) {
        box->setBackColor(back);
        box->setLocked(!on);
    }
    txtMenge->setBackColor(back);
    txtMenge->setLocked(!on);
    cmdSafe->setEnabled(!on);
}

void Form1::M1New_Click()
{
    setTopMenusEnabled(false);
    closeSearchAndGate();
    cboCase->Clear();
    fillPackageList();
    lblType->setCaption(QString());
    setEditMode(true);
    if (cboCase->ListCount() > 0)
        cboCase->setListIndex(0);
    txtNote->setText(QString());
    txtPin->setText(QString());
    txtMenge->setText(QString());
    cmdOK->setVisible(true);
    cmdCancel->setVisible(true);
    cmdOK->setEnabled(false);
    txtType->setFocus();
}

void Form1::M2Edit_Click()
{
    if (lblType->caption().isEmpty())
        return;
    const int row = ListView1->selectedRow();
    closeSearchAndGate();
    setTopMenusEnabled(false);
    cboCase->Clear();
    // The stored package is kept whatever its letter case: the entry that matches it
    // without regard to case, or the stored name itself as an entry of its own.
    const QString package = row >= 0 ? records()->subItem(row, kPackage) : QString();
    fillPackageList(package);
    int index = -1;
    for (int i = 0; i < cboCase->ListCount() && index < 0; ++i)
        if (cboCase->List(i).compare(package, Qt::CaseInsensitive) == 0)
            index = i;
    if (index >= 0)
        cboCase->setListIndex(index);
    txtType->setText(lblType->caption());
    lblType->setCaption(QString());
    setEditMode(true);
    cmdOK2->setVisible(true);
    cmdCancel->setVisible(true);
    cmdOK->setEnabled(false);
    // The keyboard goes on where the record begins, as for a new record.
    txtType->setFocus();
}

void Form1::addFromEntryBoxes()
{
    EncodeNote();
    EncodePin();
    RecordListModel& list = *records();
    const QString quantity = storedQuantity(txtMenge->text());
    // Added at the top of the sorted list, the record goes straight to its place, before
    // the records of equal type.
    list.add(0, QString(),
             {storedType(txtType->text()), cboCase->text(), txtNote2->text(), txtPin2->text(), quantity});
}

void Form1::storeEntry(VbCommandButton* accept, bool replace)
{
    if (m_storing || !accept->isVisible() || !accept->isEnabled())
        return;
    const FocusReturn focusBack(this, txtSuch);
    m_storing = true;
    // The window is locked while the record is stored and painted once afterwards: only
    // what the store changed, not the locked window and then the unlocked one.
    PaintHold hold(this);
    hold.setEnabled(this, false);
    const auto done = qScopeGuard([this, &hold] {
        m_storing = false;
        if (!isEnding())
            hold.setEnabled(this, true);
    });
    const int row = ListView1->selectedRow();
    if (replace && row >= 0)
        records()->remove(row);
    addFromEntryBoxes();
    writeAndReport();
    cmdCancel_Click();
}

void Form1::cmdOK_Click() { storeEntry(cmdOK, false); }
void Form1::cmdOK2_Click() { storeEntry(cmdOK2, true); }

void Form1::cmdCancel_Click()
{
    setEditMode(false);
    cmdOK->setVisible(false);
    cmdOK2->setVisible(false);
    cmdCancel->setVisible(false);
    PicCase->clear();
    setTopMenusEnabled(true);
    txtType->setText(QString());
    txtNote->setText(QString());
    txtNote2->setText(QString());
    txtPin->setText(QString());
    txtPin2->setText(QString());
    txtMenge->setText(QString());
    txtSuch->setFocus();
}

void Form1::M2Clear_Click()
{
    if (lblType->caption().isEmpty() || m_storing)
        return;
    const FocusReturn focusBack(this, txtSuch);
    closeSearchAndGate();
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    QString text, title;
    deleteQuestion(langCode(), records()->text(row), text, title);
    if (MsgBox(text, vbYesNo | vbQuestion, title) != vbYes)
        return;
    // The answer came from a modal box: the list may not be the one asked about.
    if (isEnding() || ListView1->selectedRow() != row || lblType->caption().isEmpty())
        return;
    m_storing = true;
    PaintHold hold(this);
    hold.setEnabled(this, false);
    records()->remove(row);
    lblType->setCaption(QString());
    txtNote->setText(QString());
    txtPin->setText(QString());
    txtMenge->setText(QString());
    PicCase->clear();
    FileInfo->setPattern(QStringLiteral("000.000"));
    writeAndReport();
    m_storing = false;
    if (!isEnding())
        hold.setEnabled(this, true);
}

void Form1::cmdSafe_Click()
{
    txtSuch->setFocus();
    if (lblType->caption().isEmpty() || m_storing)
        return;
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    if (FormSearch* search = searchWindow())
        search->stopSearch();
    m_storing = true;
    PaintHold hold(this);
    hold.setEnabled(this, false);
    const QString type = lblType->caption();
    // Only the quantity changes; every other field stays as the file holds it.
    records()->setSubItem(row, kQuantity, storedQuantity(txtMenge->text()));
    writeAndReport();
    m_storing = false;
    if (!isEnding())
        hold.setEnabled(this, true);
    lblType->setCaption(QString());
    txtSuch->setText(QString());
    txtSuch->setText(upperCase(type));
}

void Form1::txtType_Change()
{
    const bool any = !txtType->text().isEmpty();
    cmdOK->setEnabled(any);
    cmdOK2->setEnabled(any);
}

} // namespace ic
