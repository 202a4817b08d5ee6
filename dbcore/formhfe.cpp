#include "dbcore/formhfe.h"

#include "dbprofile/langtable.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

template <class T>
T* withFont(T* w, const QFont& f)
{
    w->setFont(f);
    return w;
}

// The dialog's texts in one language.
struct HfeTexts {
    const char* code;
    const char* frame1;
    const char* range;      // optBereich and FrameBereich
    const char* frameHfe;
    const char* from;       // Label3
    const char* to;         // Label4
    const char* cancel;
};

constexpr HfeTexts kTexts[] = {
    {"DE", "Suchoptionen für den ß-hfe-Wert", "Bereich", "ß-hfe-Wert", "von", "bis", "&Abbrechen"},
    {"FR", "Options de recherche du ß-hfe", "Intervalle", "Valeur du ß-hfe", "de", "à", "&Annuler"},
    {"NL", "Zoekopties voor de ß-hfe-waarde", "Bereik", "ß-hfe-waarde", "van", "tot", "&Annuleren"},
    {"UK", "Search options for the ß-hfe value", "Range", "ß-hfe value", "from", "to", "&Cancel"},
};

// Focus goes only to a control that can take it; otherwise nothing happens.
void focusIfShown(QWidget* w)
{
    if (w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

FormHFE* FormHFE::load(HfeDialogOwner& owner, FormHFE* previous)
{
    if (previous)
        previous->dropSilently();
    auto* dialog = new FormHFE(owner);
    dialog->Form_Load();
    return dialog;
}

FormHFE::FormHFE(HfeDialogOwner& owner) : m_owner(owner)
{
    setObjectName(QStringLiteral("FormHFE"));
    setWindowTitle(QStringLiteral("ß-hfe"));
    setFont(sansSerif());
    // The designed size is the area the controls lie in: taken as the outer size, the
    // frame and caption would cut OK and Cancel (they end 2775 twips down).
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));
    buildControls();
    wire();
}

void FormHFE::buildControls()
{
    const QColor editBack = vbColor(kEditBackground);

    Frame1 = new VbFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 120, 2655, 1215);
    Frame1->setCaptionFont(sansSerif());
    auto option = [&](const char* name, const QString& caption, int left, int top, int width) {
        auto* o = withFont(new VbOptionButton(caption, Frame1), sansSerif());
        o->setObjectName(QString::fromLatin1(name));
        placeTwips(o, left, top, width, 255);
        return o;
    };
    optGroesser = option("optGroesser", QStringLiteral(">="), 240, 360, 615);
    optKleiner = option("optKleiner", QStringLiteral("<="), 1560, 360, 735);
    optGleich = option("optGleich", QStringLiteral("="), 240, 720, 615);
    optBereich = option("optBereich", QString(), 1560, 720, 975);
    optGroesser->setChecked(true);

    auto numberBox = [&](const char* name, QWidget* parent, int left, int top, int width) {
        auto* t = withFont(new VbTextBox(parent), sansSerif());
        t->setObjectName(QString::fromLatin1(name));
        placeTwips(t, left, top, width, 285);
        t->setAlignment(VbAlign::Center);
        t->setTypingLimit(6);
        t->setBackColor(editBack);
        return t;
    };

    // The range frame shares the number frame's place; only the frame of the selected
    // comparison is shown (the frames do not paint a background to hide the other).
    FrameBereich = new VbFrame(this);
    FrameBereich->setObjectName(QStringLiteral("FrameBereich"));
    placeTwips(FrameBereich, 120, 1440, 2655, 855);
    FrameBereich->setCaptionFont(sansSerif());
    Label3 = withFont(new VbLabel(FrameBereich), vbFont(QStringLiteral("Arial"), 6.75));
    Label3->setObjectName(QStringLiteral("Label3"));
    placeTwips(Label3, 240, 240, 975, 255);
    Label3->setAlignment(VbAlign::Center);
    txthfeMin = numberBox("txthfeMin", FrameBereich, 240, 420, 975);
    Label2 = withFont(new VbLabel(FrameBereich), sansSerif(12));
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(Label2, 1200, 420, 255, 255);
    Label2->setAlignment(VbAlign::Center);
    Label2->setCaption(QStringLiteral("-"));
    Label4 = withFont(new VbLabel(FrameBereich), vbFont(QStringLiteral("Arial"), 6.75));
    Label4->setObjectName(QStringLiteral("Label4"));
    placeTwips(Label4, 1440, 240, 975, 255);
    Label4->setAlignment(VbAlign::Center);
    txthfeMax = numberBox("txthfeMax", FrameBereich, 1440, 420, 975);

    FrameHFE = new VbFrame(this);
    FrameHFE->setObjectName(QStringLiteral("FrameHFE"));
    placeTwips(FrameHFE, 120, 1440, 2655, 855);
    FrameHFE->setCaptionFont(sansSerif());
    txtHFE = numberBox("txtHFE", FrameHFE, 720, 360, 1215);
    FrameHFE->raise();
    FrameBereich->hide();

    cmdOK = withFont(new VbCommandButton(QStringLiteral("&OK"), this), sansSerif());
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    setDefaultButton(cmdOK);
    placeTwips(cmdOK, 120, 2400, 1215, 375);
    cmdOK->setEnabled(false);
    cmdCancel = withFont(new VbCommandButton(QString(), this), sansSerif());
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    platform::setEscapeButton(this, cmdCancel);
    placeTwips(cmdCancel, 1560, 2400, 1215, 375);

    // The designed texts are the German ones; the Load handler sets the current language.
    const HfeTexts& de = kTexts[0];
    Frame1->setCaption(QString::fromUtf8(de.frame1));
    optBereich->setText(QString::fromUtf8(de.range));
    FrameBereich->setCaption(QString::fromUtf8(de.range));
    FrameHFE->setCaption(QString::fromUtf8(de.frameHfe));
    Label3->setCaption(QString::fromUtf8(de.from));
    Label4->setCaption(QString::fromUtf8(de.to));
    cmdCancel->setCaption(QString::fromUtf8(de.cancel));

    setTabOrder(optGroesser, optKleiner);
    setTabOrder(optKleiner, optGleich);
    setTabOrder(optGleich, optBereich);
    setTabOrder(optBereich, txtHFE);
    setTabOrder(txtHFE, txthfeMin);
    setTabOrder(txthfeMin, txthfeMax);
    setTabOrder(txthfeMax, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void FormHFE::wire()
{
    connect(optGroesser, &VbOptionButton::Click, this, &FormHFE::optGroesser_Click);
    connect(optKleiner, &VbOptionButton::Click, this, &FormHFE::optKleiner_Click);
    connect(optGleich, &VbOptionButton::Click, this, &FormHFE::optGleich_Click);
    connect(optBereich, &VbOptionButton::Click, this, &FormHFE::optBereich_Click);
    // The number boxes take digits only; what they hold decides whether OK is enabled.
    for (VbTextBox* box : {txtHFE, txthfeMin, txthfeMax}) {
        connect(box, &VbTextBox::Change, this, &FormHFE::updateOk);
        box->keyPress = dbdata::filterHfeNumberKey;
    }
    connect(cmdOK, &VbCommandButton::Click, this, &FormHFE::cmdOK_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &FormHFE::cmdCancel_Click);
}

void FormHFE::Form_Load()
{
    const HfeTexts* t = textsFor(kTexts, m_owner.langCode());
    if (!t)
        return;
    Frame1->setCaption(QString::fromUtf8(t->frame1));
    optBereich->setText(QString::fromUtf8(t->range));
    FrameBereich->setCaption(QString::fromUtf8(t->range));
    FrameHFE->setCaption(QString::fromUtf8(t->frameHfe));
    Label3->setCaption(QString::fromUtf8(t->from));
    Label4->setCaption(QString::fromUtf8(t->to));
    cmdCancel->setCaption(QString::fromUtf8(t->cancel));
    speakComparison();
    speakRange();
}

void FormHFE::open()
{
    showActivated(this, m_owner.dialogParent());
    Form_Activate();
}

// A place written in twips reads back the same while the window stays there.
int FormHFE::leftTwips() const
{
    const int px = geometry().x() - kFramePx;
    return twipsToPx(m_leftTwips) == px ? m_leftTwips : pxToTwips(px);
}

int FormHFE::topTwips() const
{
    const int px = geometry().y() - kFramePx - kToolCaptionPx;
    return twipsToPx(m_topTwips) == px ? m_topTwips : pxToTwips(px);
}

void FormHFE::moveTwips(int left, int top)
{
    m_leftTwips = left;
    m_topTwips = top;
    setGeometry(twipsToPx(left) + kFramePx, twipsToPx(top) + kFramePx + kToolCaptionPx, width(), height());
}

void FormHFE::Form_Activate()
{
    // Over the hit list, or left of the criteria panel when it would leave the screen.
    const QRect main = m_owner.dialogParent()->geometry();
    const int mainLeft = pxToTwips(main.x() - kFramePx);
    const int mainTop = pxToTwips(main.y() - kFramePx - kCaptionPx);
    const int frameLeft = pxToTwips(m_owner.criteriaPanelPos().x());
    const int frameTop = pxToTwips(m_owner.criteriaPanelPos().y());
    const int listLeft = pxToTwips(m_owner.hitListLeft());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? pxToTwips(screen->geometry().width()) : 0;
    const int top = mainTop + frameTop + 800;
    int left = mainLeft + frameLeft + listLeft;
    if (left + kWidthTwips > screenWidth)
        left = mainLeft + frameLeft - kWidthTwips;
    moveTwips(left, top);
    if (FrameHFE->isVisible())
        focusIfShown(txtHFE);
}

void FormHFE::Form_Unload()
{
    m_owner.uncheckHfeCriterion();
    m_owner.dialogParent()->setEnabled(true);
}

void FormHFE::showNumberFrame()
{
    FrameHFE->show();
    FrameBereich->hide();
    focusIfShown(txtHFE);
    updateOk();
}

void FormHFE::showRangeFrame()
{
    FrameBereich->show();
    FrameHFE->hide();
    focusIfShown(txthfeMin);
    updateOk();
}

// A choice made by an arrow key hands the keyboard to the number box at once: the box
// speaks the comparison in force after the value it is for ("ß-hfe-Wert <="), so that a
// screen reader following the focus hears the new choice there.
void FormHFE::speakComparison()
{
    const VbOptionButton* chosen = optKleiner->isChecked() ? optKleiner : optGleich->isChecked() ? optGleich : optGroesser;
    txtHFE->setAccessibleName(FrameHFE->caption().simplified() + QLatin1Char(' ') + chosen->text());
}

// The range's boxes speak what they bound ("ß-hfe value from", "ß-hfe value to"): their
// labels alone say only "from" and "to".
void FormHFE::speakRange()
{
    const QString value = FrameHFE->caption().simplified() + QLatin1Char(' ');
    txthfeMin->setAccessibleName(value + Label3->caption().simplified());
    txthfeMax->setAccessibleName(value + Label4->caption().simplified());
}

void FormHFE::optGroesser_Click()
{
    speakComparison();
    if (optGroesser->isChecked())
        showNumberFrame();
}

void FormHFE::optKleiner_Click()
{
    speakComparison();
    if (optKleiner->isChecked())
        showNumberFrame();
}

void FormHFE::optGleich_Click()
{
    speakComparison();
    if (optGleich->isChecked())
        showNumberFrame();
}

void FormHFE::optBereich_Click()
{
    if (optBereich->isChecked())
        showRangeFrame();
}

dbdata::HfeComparison FormHFE::selectedComparison() const
{
    if (optKleiner->isChecked())
        return dbdata::HfeComparison::AtMost;
    if (optGleich->isChecked())
        return dbdata::HfeComparison::Equal;
    if (optBereich->isChecked())
        return dbdata::HfeComparison::Range;
    return dbdata::HfeComparison::AtLeast;
}

void FormHFE::updateOk()
{
    if (selectedComparison() == dbdata::HfeComparison::Range)
        cmdOK->setEnabled(!txthfeMin->text().isEmpty() && !txthfeMax->text().isEmpty());
    else
        cmdOK->setEnabled(!txtHFE->text().isEmpty());
}

dbdata::HfeCriterion FormHFE::criterion() const
{
    return dbdata::HfeCriterion::parse(txtHFE->text(), txthfeMin->text(), txthfeMax->text());
}

void FormHFE::cmdOK_Click()
{
    txtHFE->setTypingLimit(0);
    // Setting the criterion text re-runs the Change handler, which may disable OK for a
    // range whose number box was empty; OK has done its work by then.
    txtHFE->setText(dbdata::buildHfeCriterion(selectedComparison(), txtHFE->text(), txthfeMin->text(), txthfeMax->text()));
    hide();
    m_owner.showHfeCriterion(txtHFE->text());
    m_owner.dialogParent()->setEnabled(true);
}

void FormHFE::cmdCancel_Click()
{
    m_owner.uncheckHfeCriterion();
    m_owner.dialogParent()->setEnabled(true);
    Unload();
}

} // namespace dbcore
