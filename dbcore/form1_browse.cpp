// Showing a record, moving between records, the type search box and the type search.
#include "dbcore/form1.h"

#include "dbcore/fieldkinds.h"

#include "platform/gui/searchhits.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"

namespace dbcore {

using namespace dbprofile;

using namespace platform;

// Connects the controls to the handlers that browse and search the records. The buttons and the
// hit list move the selection of ListView1 and then call ListView1_Click, which shows the selected
// row in the panel, so the list selection decides what is on view. cmdSearch_Click scans the
// records and fills List1, and a click on a hit leads back to its record through the selection.
// The scan lets events run between its blocks of rows, so it first disables the controls that
// could disturb it.
void Form1::wireBrowsing()
{
    connect(ListView1, &VbListView::Click, this, &Form1::ListView1_Click);
    connect(ListView1, &VbListView::KeyDown, this, &Form1::ListView1_KeyDown);
    connect(ListView1, &VbListView::KeyUp, this, &Form1::ListView1_KeyUp);
    connect(cmdUp, &VbCommandButton::Click, this, &Form1::cmdUp_Click);
    connect(cmdDown, &VbCommandButton::Click, this, &Form1::cmdDown_Click);
    connect(List1, &VbListBox::Click, this, &Form1::List1_Click);
    connect(panelControls().Image2, &VbPicture::Click, this, &Form1::Image2_Click);
    connect(txtSuch, &VbTextBox::Change, this, &Form1::txtSuch_Change);
    connect(txtSuch, &VbTextBox::GotFocus, this, &Form1::txtSuch_GotFocus);
    // A callback rather than a signal: the handler gets the key by reference and can change it.
    txtSuch->keyPress = [this](int& k) { txtSuch_KeyPress(k); };
    connect(cmdSearch, &VbCommandButton::Click, this, &Form1::cmdSearch_Click);
    connect(Timer2, &VbTimer::Timer, this, &Form1::Timer2_Timer);
    List1->setRecordSource(ListView1->records());
}

// Leaves lblIndex as it is. The empty Frame1 caption is what M2Edit_Click, M2Del_Click and
// cmdSafe_Click take as no record shown.
void Form1::ClearFields()
{
    const PanelControls& c = panelControls();
    c.Frame1->setCaption(QString());
    c.txtType->setText(QString());
    m_panel->clear();
}

void Form1::ListView1_Click()
{
    ClearFields();
    const RecordListModel* records = ListView1->records();
    const int row = ListView1->selectedRow();
    if (row < 0 || row >= records->count()) {
        // An empty text does not convert to a number, so editStoreShown then stores nothing.
        lblIndex->setCaption(QString());
        // No record: the picture box shows the placeholder.
        if (RecordField* picture = m_panel->fieldOf<PictureField>())
            picture->show(QString());
        return;
    }
    // Counted from 1: row 4 is kept as "5", and the editing code subtracts 1 again to find the
    // row.
    lblIndex->setCaption(QString::number(row + 1));
    panelControls().Frame1->setCaption(records->text(row));
    m_panel->show(*records, row);
}

void Form1::ListView1_KeyDown(int) { ListView1_Click(); }
void Form1::ListView1_KeyUp(int) { ListView1_Click(); }

// On the first row the selection stays and the record is shown again. The list takes the focus
// last, if visible; in the compact view it stays in the search box.
void Form1::cmdUp_Click()
{
    const int row = ListView1->selectedRow();
    if (row > 0)
        ListView1->selectRow(row - 1);
    ListView1->ensureVisible(ListView1->selectedRow());
    ListView1_Click();
    txtSuch->setFocus();
    if (ListView1->isVisible())
        ListView1->setFocus();
}

void Form1::cmdDown_Click()
{
    const int row = ListView1->selectedRow();
    // With no row selected (-1) this moves to row 0; in an empty list 0 < 0 fails and nothing is
    // selected.
    if (row + 1 < ListView1->records()->count())
        ListView1->selectRow(row + 1);
    ListView1->ensureVisible(ListView1->selectedRow());
    ListView1_Click();
    txtSuch->setFocus();
    if (ListView1->isVisible())
        ListView1->setFocus();
}

void Form1::List1_Click()
{
    const int hit = List1->ListIndex();
    if (hit < 0)
        return;
    const QString type = List1->List(hit);
    txtSuch->setText(type.left(15));
    // The record the search found, while it holds the type the list shows; else by its type.
    const int found = List1->recordRow(hit);
    const int row = found >= 0 ? found : hitRecordRow(*ListView1->records(), List1, hit);
    if (row < 0)
        return;
    // The selection must move first, because ListView1_Click shows the selected row.
    ListView1->selectRow(row);
    ListView1_Click();
    txtSuch->setFocus();
    // Called directly because setFocus on a box that already has the focus brings no new focus
    // event, and the text would stay unselected.
    txtSuch_GotFocus();
}

int hitRecordRow(const RecordListModel& records, const VbListBox* hits, int hit)
{
    const QString type = hits->List(hit);
    // The n-th entry of a type in the hit list stands for the n-th record of that type.
    int occurrence = 0;
    // Example: for the hits A, B, A and hit 2, occurrence is 1. With A in rows 4 and 9, row 4
    // counts it down to 0 and row 9 is returned.
    for (int k = 0; k < hit; ++k)
        if (hits->List(k) == type)
            ++occurrence;
    // The types are compared where they lie, without a copy of each.
    const auto typeAt = [&records](int row) { return records.item(row).fields.value(0); };
    int firstEqual = -1;
    for (int row = 0; row < records.count(); ++row) {
        if (!typeAt(row).equals(type))
            continue;
        if (firstEqual < 0)
            firstEqual = row;
        if (occurrence-- == 0)
            return row;
    }
    // Fewer records of the type than hits before this one: the first of them stands in.
    if (firstEqual >= 0)
        return firstEqual;
    // No record of that very type (it was deleted or changed meanwhile): the first whose
    // type begins with the hit, letter case ignored.
    const platform::AnsiTerm search(type);
    for (int row = 0; row < records.count(); ++row)
        if (search.begins(typeAt(row).bytes()))
            return row;
    return -1;
}

// Puts the marked part of the equivalents text into the search box, at most 15 characters, without
// starting the search.
void Form1::Image2_Click()
{
    const FieldDecl* equivalents = m_panel->declared(FieldRole::Equivalents);
    auto* box = equivalents ? qobject_cast<VbTextBox*>(control(equivalents->detail)) : nullptr;
    // Display mode only: the boxes then have the info background.
    if (!box || !box->hasSelectedText() || !box->isReadOnly())
        return;
    txtSuch->setText(box->selectedText().left(15));
}

void Form1::txtSuch_Change()
{
    cmdSearch->setEnabled(!txtSuch->text().isEmpty());
    if (txtSuch->text().isEmpty())
        ClearFields();
}

void Form1::txtSuch_GotFocus() { txtSuch->selectAll(); }

// Drops the space and the asterisk as they are typed; text set by code does not pass through here.
void Form1::txtSuch_KeyPress(int& keyAscii)
{
    if (keyAscii == 32 || keyAscii == 42)
        keyAscii = 0;
}

void Form1::cmdSearch_Click()
{
    if (searchRunning())
        return;
    // Set before the first doEvents, so that a handler running during the scan finds the search
    // under way.
    m_typeSearchRunning = true;
    PaintHold hold(this);
    ClearFields();
    Timer2->setEnabled(true);
    hold.quietly({menuBar()}, [this] { setTopMenusEnabled(false); });
    hold.setEnabled(Frame2, false);
    hold.setEnabled(Frame3, false);
    hold.setEnabled(ListView1, false);
    List1->Clear();
    hold.setEnabled(chk100, false);
    txtSuch->setText(upperCase(txtSuch->text()));
    hold.setEnabled(txtSuch, false);
    lblCount->setCaption(QStringLiteral("Suche läuft ..."));
    const QString search = txtSuch->text();
    const platform::AnsiTerm term(search);

    SearchHits found(List1, ListView1->records());
    bool goOn = doEvents();
    PacedYield yield;
    // The count is read anew for each row, since handlers can run between blocks.
    for (int row = 0; goOn && row < ListView1->records()->count(); ++row) {
        const platform::Field type = ListView1->records()->item(row).fields.value(0);
        const bool hit = term.foundIn(type.bytes());
        if (hit)
            found.add(row);
        // The hundred-hit stop can only come due with a hit or after handlers ran.
        if ((hit || found.eventsRan()) && chk100->value() != 0 && found.count() >= 100)
            break;
        if (row % kYieldStride == kYieldStride - 1) {
            hold.yieldDue();
            goOn = yield();
        }
    }
    // Must come before the hits are counted from List1 below.
    found.flush();
    if (isEnding())
        return;

    // The box has to be enabled again before setFocus below, as a disabled widget takes no focus.
    hold.setEnabled(txtSuch, true);
    hold.setEnabled(chk100, true);
    hold.setEnabled(Frame2, true);
    hold.setEnabled(Frame3, true);
    hold.quietly({menuBar()}, [this] { setTopMenusEnabled(true); });
    hold.setEnabled(ListView1, true);
    Timer2->setEnabled(false);
    lblAVI->setCaption(QString());
    const int hits = List1->ListCount();
    lblCount->setCaption(hits == 1 ? QStringLiteral("1 Typ gefunden")
                                   : format(static_cast<double>(hits), u"#,##0") + QStringLiteral(" Typen gefunden"));
    txtSuch->setFocus();
    // Cleared before a single hit is selected, so that whatever the selection sets off finds no
    // search running.
    m_typeSearchRunning = false;
    if (hits == 1)
        List1->setListIndex(0);
}

// The caption itself is the animation's state: it is looked up and replaced by its successor, so
// the texts must all differ. The last one (index 13 of 14) wraps to the empty text; a caption not
// in the table stays unchanged.
void Form1::Timer2_Timer()
{
    static const QString states[] = {
        QString(), QStringLiteral("|"), QStringLiteral("||"), QStringLiteral("|||"), QStringLiteral(" |||"),
        QStringLiteral("  |||"), QStringLiteral("   |||"), QStringLiteral("    |||"), QStringLiteral("     |||"),
        QStringLiteral("      |||"), QStringLiteral("       |||"), QStringLiteral("        |||"),
        QStringLiteral("         ||"), QStringLiteral("          |"),
    };
    constexpr int n = static_cast<int>(std::size(states));
    for (int i = 0; i < n; ++i) {
        if (lblAVI->caption() == states[i]) {
            lblAVI->setCaption(states[(i + 1) % n]);
            return;
        }
    }
}

} // namespace dbcore
