// Showing a record, moving between records, the type search box and the type search.
#include "dbcore/recordbrowser.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/form1.h"

#include "dbprofile/artwork.h"
#include "platform/gui/searchhits.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/painthold.h"
#include "platform/gui/twips.h"

namespace dbcore {

using namespace dbprofile;

using namespace platform;

RecordBrowser::RecordBrowser(Form1& window) : m_window(window) {}

void RecordBrowser::buildTypeSearch(QWidget* client)
{
    const PanelLayout& l = m_window.panel().layout();
    const auto at = [](QWidget* w, const Place& p) { placeTwips(w, p.left, p.top, p.width, p.height); };
    const auto button = [&](const char* name, const Place& p, artwork::ButtonPicture picture) {
        auto* b = new VbCommandButton(QString(), Frame3);
        b->setObjectName(QString::fromLatin1(name));
        at(b, p);
        b->setPicture(artwork::buttonPicture(picture, b->width(), b->height()));
        return b;
    };
    Frame3 = new VbFrame(client);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    at(Frame3, l.Frame3);
    Frame3->setCaptionFont(sansSerif());
    Frame3->setCaption(QStringLiteral("Suchbegriff (Type):"));
    txtSuch = new VbTextBox(Frame3);
    txtSuch->setObjectName(QStringLiteral("txtSuch"));
    txtSuch->setFont(sansSerif(8.25, true));
    at(txtSuch, l.txtSuch);
    txtSuch->setTypingLimit(15);
    txtSuch->setBackColor(vbColor(kEditBackground));
    txtSuch->setForeColor(QColor(0, 0, 0));
    cmdUp = button("cmdUp", l.cmdUp, artwork::ButtonPicture::UpTriangle);
    cmdDown = button("cmdDown", l.cmdDown, artwork::ButtonPicture::DownTriangle);
    cmdSearch = button("cmdSearch", l.cmdSearch, artwork::ButtonPicture::Binoculars);
    cmdSearch->setEnabled(false);
}

void RecordBrowser::wire()
{
    Form1& w = m_window;
    ListView1 = w.control<VbListView>(QStringLiteral("ListView1"));
    List1 = w.control<VbListBox>(QStringLiteral("List1"));
    Frame2 = w.control<VbFrame>(QStringLiteral("Frame2"));
    chk100 = w.control<VbCheckBox>(QStringLiteral("chk100"));
    lblCount = w.control<VbLabel>(QStringLiteral("lblCount"));
    lblAVI = w.control<VbLabel>(QStringLiteral("lblAVI"));
    lblIndex = w.control<VbLabel>(QStringLiteral("lblIndex"));
    Timer2 = w.control<VbTimer>(QStringLiteral("Timer2"));
    connect(ListView1, &VbListView::Click, this, &RecordBrowser::ListView1_Click);
    connect(ListView1, &VbListView::KeyDown, this, &RecordBrowser::ListView1_KeyDown);
    connect(ListView1, &VbListView::KeyUp, this, &RecordBrowser::ListView1_KeyUp);
    connect(cmdUp, &VbCommandButton::Click, this, &RecordBrowser::cmdUp_Click);
    connect(cmdDown, &VbCommandButton::Click, this, &RecordBrowser::cmdDown_Click);
    connect(List1, &VbListBox::Click, this, &RecordBrowser::List1_Click);
    connect(w.panel().controls().Image2, &VbPicture::Click, this, &RecordBrowser::Image2_Click);
    connect(txtSuch, &VbTextBox::Change, this, &RecordBrowser::txtSuch_Change);
    connect(txtSuch, &VbTextBox::GotFocus, this, &RecordBrowser::txtSuch_GotFocus);
    txtSuch->keyPress = [this](int& k) { txtSuch_KeyPress(k); };
    connect(cmdSearch, &VbCommandButton::Click, this, &RecordBrowser::cmdSearch_Click);
    connect(Timer2, &VbTimer::Timer, this, &RecordBrowser::Timer2_Timer);
    List1->setRecordSource(ListView1->records());
}

void RecordBrowser::focusSearchBox() { txtSuch->setFocus(); }

void RecordBrowser::ListView1_Click()
{
    m_window.panel().clearShown();
    const RecordListModel* records = ListView1->records();
    const int row = ListView1->selectedRow();
    if (row < 0 || row >= records->count()) {
        lblIndex->setCaption(QString());
        // No record: the picture box shows the placeholder.
        if (RecordField* picture = m_window.panel().fieldOf<PictureField>())
            picture->show(QString());
        return;
    }
    lblIndex->setCaption(QString::number(row + 1));
    m_window.panel().controls().Frame1->setCaption(records->text(row));
    m_window.panel().show(*records, row);
}

void RecordBrowser::ListView1_KeyDown(int) { ListView1_Click(); }
void RecordBrowser::ListView1_KeyUp(int) { ListView1_Click(); }

void RecordBrowser::cmdUp_Click() { step(ListView1->selectedRow() - 1); }

void RecordBrowser::cmdDown_Click() { step(ListView1->selectedRow() + 1); }

void RecordBrowser::step(int row)
{
    if (row >= 0 && row < ListView1->records()->count())
        ListView1->selectRow(row);
    ListView1->ensureVisible(ListView1->selectedRow());
    ListView1_Click();
    txtSuch->setFocus();
    if (ListView1->isVisible())
        ListView1->setFocus();
}

void RecordBrowser::List1_Click()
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
    ListView1->selectRow(row);
    ListView1_Click();
    txtSuch->setFocus();
    txtSuch_GotFocus();
}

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
        if (occurrence-- == 0)
            return row;
    }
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
    const FieldDecl* equivalents = m_window.panel().declared(FieldRole::Equivalents);
    auto* box = equivalents ? qobject_cast<VbTextBox*>(m_window.control(equivalents->detail)) : nullptr;
    // Display mode only: the boxes then have the info background.
    if (!box || !box->hasSelectedText() || !box->isReadOnly())
        return;
    txtSuch->setText(box->selectedText().left(15));
}

void RecordBrowser::txtSuch_Change()
{
    cmdSearch->setEnabled(!txtSuch->text().isEmpty());
    if (txtSuch->text().isEmpty())
        m_window.panel().clearShown();
}

void RecordBrowser::txtSuch_GotFocus() { txtSuch->selectAll(); }

void RecordBrowser::txtSuch_KeyPress(int& keyAscii)
{
    if (keyAscii == 32 || keyAscii == 42)
        keyAscii = 0;
}

void RecordBrowser::cmdSearch_Click()
{
    Form1& w = m_window;
    if (w.searchRunning())
        return;
    m_running = true;
    PaintHold hold(&w);
    m_window.panel().clearShown();
    Timer2->setEnabled(true);
    hold.quietly({w.menuBar()}, [&w] { w.setTopMenusEnabled(false); });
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
    found.flush();
    if (isEnding())
        return;

    hold.setEnabled(txtSuch, true);
    hold.setEnabled(chk100, true);
    hold.setEnabled(Frame2, true);
    hold.setEnabled(Frame3, true);
    hold.quietly({w.menuBar()}, [&w] { w.setTopMenusEnabled(true); });
    hold.setEnabled(ListView1, true);
    Timer2->setEnabled(false);
    lblAVI->setCaption(QString());
    const int hits = List1->ListCount();
    lblCount->setCaption(hits == 1 ? QStringLiteral("1 Typ gefunden")
                                   : format(static_cast<double>(hits), u"#,##0") + QStringLiteral(" Typen gefunden"));
    txtSuch->setFocus();
    m_running = false;
    if (hits == 1)
        List1->setListIndex(0);
}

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
        if (lblAVI->caption() == states[i]) {
            lblAVI->setCaption(states[(i + 1) % n]);
            return;
        }
    }
}

} // namespace dbcore
