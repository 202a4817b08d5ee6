#include "IC/formsearch.h"

#include "IC/ictexts.h"
#include "platform/gui/searchhits.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace ic {

using namespace platform;

namespace {

// One step of the moving bar.
const char* const kBar[] = {"", "|", "||", "|||", " |||", "  |||", "   |||", "    |||", "     |||", "      |||",
                            "       |||", "        |||", "         ||", "          |"};

} // namespace

void FormSearch::stopSearch()
{
    if (m_running)
        StopSearch = 1;
}

FormSearch::FormSearch(SearchWindowOwner& owner, SearchMode mode, const QString& title)
    : m_owner(owner), m_ownerWindow(owner.dialogParent()), m_mode(mode)
{
    setObjectName(QStringLiteral("FormSearch"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(title);
    setFixedSize(twipsToPx(3495), twipsToPx(3585));
    setBackColor(this, vbColor(0x80C0FFu));
    setAutoFillBackground(true);
    const QFont sans = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(sans);

    Frame2 = new VbFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 120, 120, 3255, 1935);
    Frame2->setCaptionFont(sans);
    lstType = new VbListBox(Frame2);
    lstType->setObjectName(QStringLiteral("lstType"));
    placeTwips(lstType, 120, 360, 3015, 1425);
    setBackColor(lstType, vbColor(kListBackground));
    lblAVI = new VbLabel(Frame2);
    lblAVI->setObjectName(QStringLiteral("lblAVI"));
    placeTwips(lblAVI, 1680, 120, 1455, 255);
    lblAVI->setTransparent(true);
    lblAVI->setForeColor(systemColor(13));
    lblAVI->setFont(vbFont(QStringLiteral("Courier New"), 8.25));
    Timer1 = new VbTimer(100, this);

    Frame1 = new VbFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 2160, 3255, 855);
    Frame1->setCaptionFont(sans);
    txtSuch = new VbTextBox(Frame1);
    txtSuch->setObjectName(QStringLiteral("txtSuch"));
    placeTwips(txtSuch, 120, 360, 3015, 285);
    txtSuch->setBackColor(vbColor(kEditBackground));
    txtSuch->keyPress = searchKeyFilter;
    cboCase = new VbComboBox(VbComboBox::Style::DropDownList, Frame1);
    cboCase->setObjectName(QStringLiteral("cboCase"));
    placeTwips(cboCase, 840, 360, 1575, 315);
    cboCase->setBackColor(vbColor(kListBackground));
    cboCase->setVisible(false);

    cmdGo = new VbCommandButton(QStringLiteral("cmdGo"), this);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    placeTwips(cmdGo, 120, 3120, 1575, 375);
    cmdGo->setEnabled(false);
    cmdCancel = new VbCommandButton(QStringLiteral("cmdCancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 1800, 3120, 1575, 375);
    cmdStop = new VbCommandButton(QStringLiteral("cmdStop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    placeTwips(cmdStop, 1800, 3120, 1575, 375);
    cmdStop->setVisible(false);
    setDefaultButton(cmdGo);
    platform::setEscapeButton(this, cmdCancel);

    connect(txtSuch, &VbTextBox::Change, this, [this] { cmdGo->setEnabled(!txtSuch->text().isEmpty()); });
    connect(cmdGo, &VbCommandButton::Click, this, &FormSearch::cmdGo_Click);
    connect(cmdStop, &VbCommandButton::Click, this, &FormSearch::cmdStop_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &FormSearch::cmdCancel_Click);
    connect(lstType, &VbListBox::DblClick, this, &FormSearch::lstType_DblClick);
    lstType->installEventFilter(this);
    connect(Timer1, &VbTimer::Timer, this, &FormSearch::Timer1_Timer);
}

void FormSearch::Form_Load()
{
    StopSearch = 0;
    removeCloseMenu(this);
    const SearchWindowOwner* f = owner();
    if (const SearchTexts* t = searchTextsFor(f ? f->langCode() : QString())) {
        Frame1->setCaption(QString::fromUtf8(t->Frame1));
        Frame2->setCaption(QString::fromUtf8(t->Frame2));
        cmdGo->setCaption(QString::fromUtf8(t->cmdGo));
        cmdCancel->setCaption(QString::fromUtf8(t->cmdCancel));
        cmdStop->setCaption(QString::fromUtf8(t->cmdStop));
    }
    if (m_mode != SearchMode::Package)
        return;
    // Package mode: the chosen entry of the Case folder's files is the term. Without any
    // file to choose the window closes again.
    Frame1->setCaption(windowTitle());
    txtSuch->setVisible(false);
    QStringList names = packageNames(f ? f->caseFolder() : QString(), false);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (names.isEmpty()) {
        Unload();
        return;
    }
    for (const QString& name : names)
        cboCase->AddItem(name);
    cboCase->setListIndex(0);
    cboCase->setVisible(true);
    cmdGo->setEnabled(true);
}

void FormSearch::showEvent(QShowEvent* e)
{
    VbToolForm::showEvent(e);
    Form_Activate();
}

// Each time the window becomes active the keyboard goes to the term: the term box, or the
// package list that stands in for it in package mode. While a search runs both are
// disabled and the keyboard stays where it is.
void FormSearch::Form_Activate()
{
    QWidget* term = txtSuch->isVisible() ? static_cast<QWidget*>(txtSuch) : cboCase;
    if (term->isEnabled())
        term->setFocus(Qt::ActiveWindowFocusReason);
}

void FormSearch::changeEvent(QEvent* e)
{
    VbToolForm::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

void FormSearch::Form_Unload()
{
    // Closing the window ends a running search.
    StopSearch = 1;
    Timer1->setEnabled(false);
}

void FormSearch::cmdGo_Click()
{
    if (m_running || !cmdGo->isEnabled())
        return;
    m_running = true;
    StopSearch = 0;
    platform::PaintHold hold(this);
    cmdStop->setVisible(true);
    cmdCancel->setEnabled(false);
    lstType->Clear();
    Timer1->setEnabled(true);
    const QPointer<FormSearch> self(this);
    const bool package = m_mode == SearchMode::Package;
    const size_t field = static_cast<size_t>(searchField(m_mode));
    // Disabling the term box passes the keyboard on to the start button, where Enter would
    // search again: it goes back to the box when the search ends, unless the user moved it.
    m_focusBefore = focusWidget();
    m_focusPushedTo = nullptr;
    QString term = package ? cboCase->text() : txtSuch->text();
    // The hits go into the list at their sorted places, in batches (see SearchHits); the
    // cleared list waits for them from here on while the window's paint is held.
    SearchHits hits(lstType, owner() ? owner()->searchedRecords() : nullptr, SearchHits::Order::Sorted, &hold);
    doEvents();
    PacedYield yield;
    // Events run only inside the yields: the window, the main window and its list are
    // looked at again after each one.
    const RecordListModel* records = nullptr;
    std::optional<platform::AnsiTerm> encodedTerm;
    for (int i = 0;; ++i) {
        if (i % kYieldStride == 0) {
            if (!self || !isLoaded() || isEnding())
                return;
            const SearchWindowOwner* f = owner();
            if (!f || i >= f->searchedRecords()->count())
                break;
            if (i == 0) {
                // The term in capitals from the first record on; the box stays disabled.
                term = upperCase(term);
                encodedTerm.emplace(term);
                if (package) {
                    cboCase->setEnabled(false);
                } else {
                    txtSuch->setText(term);
                    txtSuch->setEnabled(false);
                }
                m_focusPushedTo = focusWidget();
            }
            hold.yieldDue();
            if (!yield())
                return;
            if (!self || !isLoaded())
                return;
            const SearchWindowOwner* g = owner();
            if (!g)
                break;
            records = g->searchedRecords();
        }
        // The list may have changed during the yield: the record is read afterwards.
        if (i >= records->count())
            break;
        const IcRecord& item = records->item(i);
        if (searchMatches(item.fields.value(field), *encodedTerm))
            hits.add(i);
        if (StopSearch == 1)
            break;
    }
    hits.flush();
    endSearch();
}

void FormSearch::endSearch()
{
    if (m_mode == SearchMode::Package)
        cboCase->setEnabled(true);
    else
        txtSuch->setEnabled(true);
    Timer1->setEnabled(false);
    lblAVI->setCaption(QString());
    cmdStop->setVisible(false);
    cmdCancel->setEnabled(true);
    m_running = false;
    if (m_focusBefore && m_focusPushedTo != m_focusBefore && focusWidget() == m_focusPushedTo &&
        m_focusBefore->isVisible() && m_focusBefore->isEnabled())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

void FormSearch::cmdStop_Click() { StopSearch = 1; }

void FormSearch::cmdCancel_Click()
{
    if (m_running)
        StopSearch = 1;
    else
        Unload();
}

void FormSearch::lstType_DblClick()
{
    const int row = lstType->ListIndex();
    SearchWindowOwner* f = owner();
    if (row < 0 || !f)
        return;
    f->showSearchHit(lstType->List(row));
}

bool FormSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Enter or Space on a hit takes it over as a double click does; the key goes no
    // further, so Enter does not start the search again.
    if (watched == lstType && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool take = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (take && mods == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                lstType_DblClick();
            return true;
        }
    }
    return VbToolForm::eventFilter(watched, event);
}

void FormSearch::Timer1_Timer()
{
    const QString now = lblAVI->caption();
    for (size_t i = 0; i < std::size(kBar); ++i) {
        if (now == QLatin1String(kBar[i])) {
            lblAVI->setCaption(QLatin1String(kBar[(i + 1) % std::size(kBar)]));
            return;
        }
    }
}

} // namespace ic
