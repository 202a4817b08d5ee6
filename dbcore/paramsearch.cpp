// The parameter-search criteria panel and the parameter search run.
#include "dbcore/paramsearch.h"

#include "dbcore/recordpanel.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/gaincriterion.h"

#include "dbprofile/captions.h"
#include "dbprofile/langtable.h"
#include "dbdata/criteria.h"
#include "platform/gui/searchhits.h"

#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/painthold.h"
#include "platform/gui/readerevents.h"
#include "platform/gui/recordlist.h"

#include <QMenuBar>

#include <algorithm>
#include <functional>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

struct SearchTexts {
    const char* code;
    const char* stop;
    const char* running;
    const char* idle;
};

const SearchTexts kSearchTexts[] = {
    {"DE", "Anhalten", "Suche läuft ...", "Parametersuche"},
    {"FR", "Arrêter", "Recherche en cours ...", "Recherche par paramètres"},
    {"NL", "Onderbreken", "Bezig met zoeken ...", "Parameter-zoeken"},
    {"UK", "Stop", "Searching ...", "Parameter search"},
};

} // namespace

ParameterSearch::ParameterSearch(WindowContext& window, SearchHost& host, GainCriterion& gain,
                                 const Controls& controls)
    : m_window(window), m_host(host), m_gain(gain), m_c(controls), m_operators(window.panel().operatorLabels()),
      m_picture(window.panel().fieldOf<PictureField>())
{
    for (VbLabel* l : m_operators) {
        connect(l, &VbLabel::Click, this, [this, l] { lblOperator_Click(l); });
        connect(l, &VbLabel::MouseMove, this, [this, l] { lblOperator_MouseMove(l); });
    }
    connect(m_c.criteria.Frame2, &VbFrame::MouseMove, this, &ParameterSearch::Frame2_MouseMove);
    if (m_picture)
        connect(m_picture->controls().lblAbb2, &VbLabel::Change, this, &ParameterSearch::lblAbb2_Change);
    connect(m_c.criteria.cmdPost, &VbCommandButton::Click, this, &ParameterSearch::cmdPost_Click);
    connect(m_c.criteria.cmdReset, &VbCommandButton::Click, this, &ParameterSearch::cmdReset_Click);
    connect(m_c.criteria.cmdPSuch, &VbCommandButton::Click, this, &ParameterSearch::cmdPSuch_Click);
}

void ParameterSearch::lblOperator_Click(VbLabel* label)
{
    label->setCaption(dbdata::nextOperatorCaption(label->caption()));
}

void ParameterSearch::lblOperator_MouseMove(VbLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void ParameterSearch::Frame2_MouseMove()
{
    for (VbLabel* l : m_operators) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

void ParameterSearch::lblAbb2_Change()
{
    VbLabel* criterion = m_picture->controls().lblAbb2;
    if (criterion->caption() == QLatin1String("Abb00"))
        criterion->setCaption(QStringLiteral("NONE"));
}

void ParameterSearch::cmdPost_Click()
{
    m_window.panel().post(m_window.profile().postKeepsOperators);
    m_c.criteria.cmdPSuch->setFocus();
}

void ParameterSearch::cmdReset_Click()
{
    m_window.panel().reset();
    if (m_picture)
        m_picture->controls().Picture1->setFocus();
    else
        m_c.txtSuch->setFocus();
}

namespace {

// The current-gain test leaves its outcome in the window's working boxes (CheckHFE). A run
// tests the text itself and writes the boxes only when handlers may look at them: for the
// record tested last, before events run inside the loop and when the loop ends.
struct ShownHfe {
    std::function<void(int)> check;
    int tested = -1;
    int shown = -1;
    void show()
    {
        if (tested == shown)
            return;
        shown = tested;   // writing the boxes delivers events, which come here again
        check(tested);
    }
};

// All tests of a record, the current gain last. The loop passes its paced yield between
// runs of records, so events run after a current-gain test as after any other.
bool testRecord(const RecordListModel& records, const dbdata::Criteria& criteria, int row, ShownHfe& shownHfe)
{
    bool gainTested = false;
    const bool match = criteria.matches(records.item(row), &gainTested);
    if (gainTested)
        shownHfe.tested = row;
    return match;
}

} // namespace

// The criteria controls, locked while a run is under way so that one hit list never mixes
// the results of two sets of criteria. A disabled operator label takes no clicks.
void ParameterSearch::setCriteriaEnabled(PaintHold& hold, bool on)
{
    hold.quietly({m_c.criteria.Frame2}, [this, on] {
        m_window.panel().setCriteriaEnabled(on);
        for (QWidget* w : std::initializer_list<QWidget*>{m_c.criteria.chk100, m_c.criteria.cmdPost, m_c.criteria.cmdReset})
            w->setEnabled(on);
    });
}

void ParameterSearch::cmdPSuch_Click()
{
    WindowContext& w = m_window;
    m_c.Timer2->setEnabled(true);
    const SearchTexts* texts = textsFor(kSearchTexts, w.langCode());
    if (m_running) {
        // A second press while a run is under way stops it at the next record.
        m_stop = true;
        return;
    }
    if (m_host.typeSearchRunning())
        return;
    m_running = true;
    PaintHold hold(w.dialogParent());
    if (texts) {
        m_c.criteria.cmdPSuch->setCaption(QString::fromUtf8(texts->stop));
        m_c.criteria.lblCount->setCaption(QString::fromUtf8(texts->running));
    }
    hold.setEnabled(m_c.criteria.List1, false);
    setCriteriaEnabled(hold, false);
    m_c.ListView1->hide();
    hold.setEnabled(m_c.Frame3, false);
    hold.quietly({w.windowMenuBar()}, [&w] { w.setTopMenusEnabled(false); });
    m_c.criteria.List1->Clear();
    w.panel().clearShown();

    w.panel().keepForPrint();

    m_stop = false;
    m_scanRow = 0;
    // The panel's controls are locked during a run, but handlers that run inside the
    // yields may still change the criteria: they are read again after each pass.
    ShownHfe shownHfe{[this](int row) { m_gain.checkAt(row); }};
    SearchHits hits(m_c.criteria.List1, m_c.ListView1->records(), SearchHits::Order::Found, &hold);
    hits.setBeforeEvents([&shownHfe] { shownHfe.show(); });
    dbdata::Criteria criteria;
    bool stopAt100 = false;
    PacedYield yield;
    for (bool first = true;; first = false) {
        // Events run only here, between runs of kYieldStride records: the records, the
        // criteria and the stop are read again after them.
        if (!first)
            hold.yieldDue();
        if (!(first ? doEvents() : yield()))
            return;
        const int count = m_c.ListView1->records()->count();
        if (m_stop || m_scanRow >= count)
            break;
        if (hits.eventsRan() || m_scanRow == 0) {
            criteria = w.panel().criteria();
            stopAt100 = m_c.criteria.chk100->value() != 0;
        }
        // The records up to the next yield; the scan ends on the record it tested last.
        const RecordListModel& records = *m_c.ListView1->records();
        const int runEnd = std::min(count, (m_scanRow / kYieldStride + 1) * kYieldStride);
        bool ended = false;
        while (true) {
            if (testRecord(records, criteria, m_scanRow, shownHfe)) {
                hits.add(m_scanRow);
                if (stopAt100 && hits.count() >= 100) {
                    ended = true;
                    break;
                }
            }
            if (m_scanRow + 1 >= count) {
                ended = true;
                break;
            }
            if (++m_scanRow >= runEnd)
                break;
        }
        if (ended)
            break;
    }
    shownHfe.show();
    hits.flush();
    endParamSearch(hold);
}

void ParameterSearch::endParamSearch(PaintHold& hold)
{
    WindowContext& w = m_window;
    // The scan ends on the record it tested last.
    if (m_scanRow < m_c.ListView1->records()->count()) {
        m_c.ListView1->selectRow(m_scanRow);
        m_c.ListView1->ensureVisible(m_scanRow);
    }
    m_running = false;
    const SearchTexts* texts = textsFor(kSearchTexts, w.langCode());
    if (texts) {
        const int hits = m_c.criteria.List1->ListCount();
        const HitCountTexts& counts = textsOrFirst(w.profile().hitCounts, w.langCode());
        m_c.criteria.lblCount->setCaption(hits == 1 ? QString::fromUtf8(counts.oneHit)
                                           : format(static_cast<double>(hits), u"#,##0") + QString::fromUtf8(counts.hits));
        // The idle caption is the one the program's caption set gives the button, so a
        // program's own wording (a trailing blank) stays after a search.
        const dbprofile::CaptionSet* set = dbprofile::captionSet(w.profile(), w.langCode());
        const QString own = set ? set->caption(QStringLiteral("cmdPSuch")) : QString();
        m_c.criteria.cmdPSuch->setCaption(own.isEmpty() ? QString::fromUtf8(texts->idle) : own);
    }
    hold.setEnabled(m_c.Frame3, true);
    m_c.ListView1->setVisible(m_host.fullView());
    setCriteriaEnabled(hold, true);
    hold.quietly({w.windowMenuBar()}, [&w] { w.setTopMenusEnabled(true); });
    hold.setEnabled(m_c.criteria.List1, true);
    m_c.Timer2->setEnabled(false);
    m_c.criteria.lblAVI->setCaption(QString());
    // The result is told on the control that has the keyboard, the start button as a rule.
    if (texts)
        announce(w.dialogParent()->focusWidget(), m_c.criteria.lblCount->caption());
}

} // namespace dbcore
