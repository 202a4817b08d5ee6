// Showing a record, moving between records, the type search box and the type search.
#include "dbcore/recordbrowser.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/recordpanel.h"

#include "dbprofile/artwork.h"
#include "platform/gui/searchhits.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/painthold.h"
#include "platform/gui/readerevents.h"
#include "platform/gui/twips.h"

#include <QMenuBar>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

// Builds the search frame and its controls at the places given by the layout, in twips. The frame
// has to come first, because the button helper reads c.Frame3 as the parent when it is called.
TypeSearchControls buildTypeSearch(QWidget* client, const PanelLayout& l)
{
    TypeSearchControls c;
    const auto at = [](QWidget* w, const Place& p) { placeTwips(w, p.left, p.top, p.width, p.height); };
    const auto button = [&](const char* name, const Place& p, artwork::ButtonPicture picture) {
        auto* b = new VbCommandButton(QString(), c.Frame3);
        b->setObjectName(QString::fromLatin1(name));
        at(b, p);
        // The picture is made for the button's current size, so the button must be placed before
        // this.
        b->setPicture(artwork::buttonPicture(picture, b->width(), b->height()));
        return b;
    };
    c.Frame3 = new VbFrame(client);
    c.Frame3->setObjectName(QStringLiteral("Frame3"));
    at(c.Frame3, l.Frame3);
    c.Frame3->setCaptionFont(sansSerif());
    c.Frame3->setCaption(QStringLiteral("Suchbegriff (Type):"));
    c.txtSuch = new VbTextBox(c.Frame3);
    c.txtSuch->setObjectName(QStringLiteral("txtSuch"));
    c.txtSuch->setFont(sansSerif(8.25, true));
    at(c.txtSuch, l.txtSuch);
    c.txtSuch->setTypingLimit(15);
    c.txtSuch->setBackColor(vbColor(kEditBackground));
    c.txtSuch->setForeColor(QColor(0, 0, 0));
    c.cmdUp = button("cmdUp", l.cmdUp, artwork::ButtonPicture::UpTriangle);
    c.cmdDown = button("cmdDown", l.cmdDown, artwork::ButtonPicture::DownTriangle);
    c.cmdSearch = button("cmdSearch", l.cmdSearch, artwork::ButtonPicture::Binoculars);
    // The box starts empty; txtSuch_Change enables the button once there is text.
    c.cmdSearch->setEnabled(false);
    return c;
}

RecordBrowser::RecordBrowser(WindowContext& window, const Controls& controls)
    : m_window(window), m_c(controls), m_picture(window.panel().fieldOf<PictureField>())
{
    // The cast fails for a panel without such a text field; Image2_Click then finds no box and
    // does nothing.
    if (auto* equivalents = dynamic_cast<TextField*>(window.panel().field(FieldRole::Equivalents)))
        m_equivalents = equivalents->box();
    const TypeSearchControls& t = m_c.search;
    connect(m_c.ListView1, &VbListView::Click, this, &RecordBrowser::ListView1_Click);
    connect(m_c.ListView1, &VbListView::KeyDown, this, &RecordBrowser::ListView1_KeyDown);
    connect(m_c.ListView1, &VbListView::KeyUp, this, &RecordBrowser::ListView1_KeyUp);
    connect(t.cmdUp, &VbCommandButton::Click, this, &RecordBrowser::cmdUp_Click);
    connect(t.cmdDown, &VbCommandButton::Click, this, &RecordBrowser::cmdDown_Click);
    connect(m_c.List1, &VbListBox::Click, this, &RecordBrowser::List1_Click);
    connect(m_c.Image2, &VbPicture::Click, this, &RecordBrowser::Image2_Click);
    connect(t.txtSuch, &VbTextBox::Change, this, &RecordBrowser::txtSuch_Change);
    connect(t.txtSuch, &VbTextBox::GotFocus, this, &RecordBrowser::txtSuch_GotFocus);
    // A callback instead of a signal connection, as the handler changes the key code through the
    // reference.
    t.txtSuch->keyPress = [this](int& k) { txtSuch_KeyPress(k); };
    connect(t.cmdSearch, &VbCommandButton::Click, this, &RecordBrowser::cmdSearch_Click);
    connect(m_c.Timer2, &VbTimer::Timer, this, &RecordBrowser::Timer2_Timer);
    m_c.List1->setRecordSource(m_c.ListView1->records());
}

// The index label is the store for the shown record and counts from 1: "5" gives row 4. Empty or
// non-numeric text, or a number beyond the present record count, gives -1.
int RecordBrowser::shownRow() const
{
    bool converted = false;
    const int row = m_c.lblIndex->caption().trimmed().toInt(&converted) - 1;
    return converted && row >= 0 && row < m_c.ListView1->records()->count() ? row : -1;
}

void RecordBrowser::forgetShownRow() { m_c.lblIndex->setCaption(QString()); }

void RecordBrowser::putTypeInSearch(const QString& type)
{
    VbTextBox* txtSuch = m_c.search.txtSuch;
    txtSuch->setText(QString());
    // A limit of zero or less means no limit; buildTypeSearch sets 15, so a longer type is cut to
    // its first 15 characters.
    const int limit = txtSuch->typingLimit();
    txtSuch->setText(limit > 0 ? upperCase(type).left(limit) : upperCase(type));
}

void RecordBrowser::focusSearchBox() { m_c.search.txtSuch->setFocus(); }

// The one path by which a selected record reaches the panel; the keys, step and List1_Click all
// end here. The panel is cleared first, so nothing of the previous record remains when no row is
// selected.
void RecordBrowser::ListView1_Click()
{
    m_window.panel().clearShown();
    const RecordListModel* records = m_c.ListView1->records();
    const int row = m_c.ListView1->selectedRow();
    if (row < 0 || row >= records->count()) {
        m_c.lblIndex->setCaption(QString());
        // No record: the picture box shows the placeholder.
        if (m_picture)
            m_picture->show(QString());
        return;
    }
    m_c.lblIndex->setCaption(QString::number(row + 1));
    m_c.Frame1->setCaption(records->text(row));
    m_window.panel().show(*records, row);
}

// Both press and release read the selection again, so the panel ends on the row selected at
// release.
void RecordBrowser::ListView1_KeyDown(int) { ListView1_Click(); }
void RecordBrowser::ListView1_KeyUp(int) { ListView1_Click(); }

void RecordBrowser::cmdUp_Click() { step(m_c.ListView1->selectedRow() - 1); }

void RecordBrowser::cmdDown_Click() { step(m_c.ListView1->selectedRow() + 1); }

// A row outside the list leaves the selection alone: with 10 records and row 9 selected, Down asks
// for row 10 and record 9 is simply shown again.
void RecordBrowser::step(int row)
{
    if (row >= 0 && row < m_c.ListView1->records()->count())
        m_c.ListView1->selectRow(row);
    m_c.ListView1->ensureVisible(m_c.ListView1->selectedRow());
    ListView1_Click();
    // The keyboard goes back to the search box, which says which record is shown now.
    if (!m_c.Frame1->caption().isEmpty())
        announce(m_c.search.txtSuch, m_c.Frame1->caption());
    m_c.search.txtSuch->setFocus();
    // A visible record list takes the focus in the end; the search box keeps it only while the
    // list is hidden.
    if (m_c.ListView1->isVisible())
        m_c.ListView1->setFocus();
}

void RecordBrowser::List1_Click()
{
    const int hit = m_c.List1->ListIndex();
    if (hit < 0)
        return;
    const QString type = m_c.List1->List(hit);
    m_c.search.txtSuch->setText(type.left(15));
    // The record the search found, while it holds the type the list shows; else by its type.
    const int found = m_c.List1->recordRow(hit);
    const int row = found >= 0 ? found : hitRecordRow(*m_c.ListView1->records(), m_c.List1, hit);
    if (row < 0)
        return;
    // The row must be selected before the call below, which reads the selection to know what to
    // show.
    m_c.ListView1->selectRow(row);
    ListView1_Click();
    m_c.search.txtSuch->setFocus();
    // Called directly so that the text is selected even if the box had the focus already and gets
    // no focus event.
    txtSuch_GotFocus();
}

// Finds the record for a hit by type text alone, in three stages: the same occurrence of the type,
// the first record of that type, then the first whose type begins with it. Returns -1 if all three
// fail.
int hitRecordRow(const RecordListModel& records, const VbListBox* hits, int hit)
{
    const QString type = hits->List(hit);
    // The n-th entry of a type in the hit list stands for the n-th record of that type.
    int occurrence = 0;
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
        // For hits A, B, A and hit 2, occurrence starts at 1: the first record A lowers it to 0,
        // and the second A is returned.
        if (occurrence-- == 0)
            return row;
    }
    // The type exists, but fewer times than the hit list asks for, so its first record stands in.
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

void RecordBrowser::Image2_Click()
{
    VbTextBox* box = m_equivalents;
    // Display mode only: the boxes then have the info background.
    if (!box || !box->hasSelectedText() || !box->isReadOnly())
        return;
    // Only fills the search box with the marked text, cut to 15 characters; the search itself
    // still has to be started.
    m_c.search.txtSuch->setText(box->selectedText().left(15));
}

void RecordBrowser::txtSuch_Change()
{
    m_c.search.cmdSearch->setEnabled(!m_c.search.txtSuch->text().isEmpty());
    if (m_c.search.txtSuch->text().isEmpty())
        m_window.panel().clearShown();
}

void RecordBrowser::txtSuch_GotFocus() { m_c.search.txtSuch->selectAll(); }

void RecordBrowser::txtSuch_KeyPress(int& keyAscii)
{
    // Setting the code to 0 drops the typed character, here the space (32) and the asterisk (42).
    if (keyAscii == 32 || keyAscii == 42)
        keyAscii = 0;
}

// Lists the records whose type contains the search text at any position. The controls are locked
// for the run because events are handled between records, and they are released again at the end.
void RecordBrowser::cmdSearch_Click()
{
    WindowContext& w = m_window;
    // Events handled during a run can bring another click, so a second run must be refused here.
    if (w.searchRunning())
        return;
    m_running = true;
    PaintHold hold(w.dialogParent());
    w.panel().clearShown();
    m_c.Timer2->setEnabled(true);
    hold.quietly({w.windowMenuBar()}, [&w] { w.setTopMenusEnabled(false); });
    hold.setEnabled(m_c.Frame2, false);
    hold.setEnabled(m_c.search.Frame3, false);
    hold.setEnabled(m_c.ListView1, false);
    m_c.List1->Clear();
    hold.setEnabled(m_c.chk100, false);
    m_c.search.txtSuch->setText(upperCase(m_c.search.txtSuch->text()));
    hold.setEnabled(m_c.search.txtSuch, false);
    m_c.lblCount->setCaption(QStringLiteral("Suche läuft ..."));
    // Taken after the upper-casing and prepared once, so the whole run tests against the same
    // term.
    const QString search = m_c.search.txtSuch->text();
    const platform::AnsiTerm term(search);

    SearchHits found(m_c.List1, m_c.ListView1->records());
    bool goOn = doEvents();
    PacedYield yield;
    // The record count is read anew at each turn, as handlers that run during a yield could change
    // the list.
    for (int row = 0; goOn && row < m_c.ListView1->records()->count(); ++row) {
        const platform::Field type = m_c.ListView1->records()->item(row).fields.value(0);
        const bool hit = term.foundIn(type.bytes());
        if (hit)
            found.add(row);
        // The hundred-hit stop can only come due with a hit or after handlers ran.
        if ((hit || found.eventsRan()) && m_c.chk100->value() != 0 && found.count() >= 100)
            break;
        // Yields after the last row of each stride: a stride of 50, for instance, would yield
        // after rows 49, 99 and so on. A false answer ends the loop.
        if (row % kYieldStride == kYieldStride - 1) {
            hold.yieldDue();
            goOn = yield();
        }
    }
    // Must come before the hits are counted from List1 below.
    found.flush();
    // When the program is ending, the controls are not touched any more.
    if (isEnding())
        return;

    // The search box and its frame must be enabled again before setFocus below, since a disabled
    // control can't take the focus.
    hold.setEnabled(m_c.search.txtSuch, true);
    hold.setEnabled(m_c.chk100, true);
    hold.setEnabled(m_c.Frame2, true);
    hold.setEnabled(m_c.search.Frame3, true);
    hold.quietly({w.windowMenuBar()}, [&w] { w.setTopMenusEnabled(true); });
    hold.setEnabled(m_c.ListView1, true);
    m_c.Timer2->setEnabled(false);
    // The empty caption is also the first state of the progress animation, so the next run starts
    // from there.
    m_c.lblAVI->setCaption(QString());
    const int hits = m_c.List1->ListCount();
    m_c.lblCount->setCaption(hits == 1 ? QStringLiteral("1 Typ gefunden")
                                       : format(static_cast<double>(hits), u"#,##0") + QStringLiteral(" Typen gefunden"));
    announce(m_c.search.txtSuch, m_c.lblCount->caption());
    m_c.search.txtSuch->setFocus();
    m_running = false;
    // A single hit is selected at once. This comes after m_running is cleared, so that handlers
    // set off by the selection find the run finished.
    if (hits == 1)
        m_c.List1->setListIndex(0);
}

// The label's caption is itself the animation state: each tick looks it up and sets the next one,
// and the last of the 14 wraps round to the empty one. A caption that is not in the table stays as
// it is.
void RecordBrowser::Timer2_Timer()
{
    static const QString states[] = {
        QString(), QStringLiteral("|"), QStringLiteral("||"), QStringLiteral("|||"), QStringLiteral(" |||"),
        QStringLiteral("  |||"), QStringLiteral("   |||"), QStringLiteral("    |||"), QStringLiteral("     |||"),
        QStringLiteral("      |||"), QStringLiteral("       |||"), QStringLiteral("        |||"),
        QStringLiteral("         ||"), QStringLiteral("          |"),
    };
    constexpr int n = static_cast<int>(std::size(states));
    for (int i = 0; i < n; ++i) {
        if (m_c.lblAVI->caption() == states[i]) {
            m_c.lblAVI->setCaption(states[(i + 1) % n]);
            return;
        }
    }
}

} // namespace dbcore
