/*
 * Shows a small fixed window with two rows of picture buttons and starts the program behind the
 * one clicked, then minimizes itself. A single static table supplies each program button's name,
 * place, path, picture and texts, and the constructor, the naming and the tooltips all walk it.
 * The language code in m_LangCode is read on the first show and again whenever the window state
 * changes, so a changed setting is taken up when the window is minimized or restored. Tooltips are
 * chosen from that code as the mouse moves, by an event filter on the buttons.
 */
#include "launcher/form1.h"
#include "launcher/icon.h"

#include "appframe/programicon.h"
#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"

#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/shell.h"
#include "platform/gui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace launcher {

using platform::VbCommandButton;
using pictures::ButtonPicture;

namespace {

// The client area is the background picture plus a margin of 120 twips on each side: 120 + 7815 +
// 120 = 8055 wide and 120 + 1575 + 120 = 1815 high. Controls placed at 2280 therefore lie below
// the visible part.
constexpr int kClientWidthTwips = 8055;
constexpr int kClientHeightTwips = 1815;
constexpr int kTopRowTop = 240;
// Both rows end at the same right edge: the last top button at 6960 + 855 = 7815, the last bottom
// one at 7200 + 615 = 7815. A new width needs new left positions in the table, which are spaced
// 960 and 696 twips apart.
constexpr int kTopRowWidth = 855;
constexpr int kBottomRowTop = 960;
constexpr int kBottomRowWidth = 615;
constexpr int kButtonHeight = 615;
constexpr quint32 kBackColor = 0xCCF0FFu; // red 255, green 240, blue 204

// The position here is the index into every four-text array: German, French, Dutch, English.
// nameButtons takes its index from appframe::languageIndex instead, so both orders have to agree.
const char* const kLanguages[4] = {"DE", "FR", "NL", "UK"};

const char* const kExitTips[4] = {"Beenden", "Quitter", "Beëindigen", "Exit"};

} // namespace

// Fields in order: object name, top row or not, left edge in twips, path below the program folder,
// picture, tooltips, and optional accessible names. The names are given only where two buttons
// share a tooltip, as cmdSplitra and cmdSplitra3 do; elsewhere they stay null and nameButtons
// takes the tooltip. Object names must be unique, since buttons are found by them.
const QList<ProgramButton>& programButtons()
{
    // Static, because the click handlers keep references to the entries for as long as the window
    // lives.
    static const QList<ProgramButton> buttons = {
        {"cmdFET", true, 240, "\\FET.exe", ButtonPicture::Fet,
         {"Feldeffekt Transistoren (FET)", "Transistors à effet de champ (FET)", "Veldeffect-transistoren (FET's)",
          "Field-effect transistors (FETs)"}},
        {"cmdGE", true, 1200, "\\Ambrel.exe", ButtonPicture::Germanium,
         {"Vivododoz Ovorodadever", "Transistors au germanium", "Germanium-transistoren", "Germanium transistors"}},
        {"cmdSI", true, 2160, "\\Quarvo.exe", ButtonPicture::Silicon,
         {"Zerurizo Vureruveduda", "Transistors au silicium", "Silicium-transistoren", "Silicon transistors"}},
        {"cmdTRI", true, 3120, "\\Triac.exe", ButtonPicture::Triac, {"Triac", "Triacs", "Triac", "Triacs"}},
        {"cmdTHY", true, 4080, "\\Thyristor.exe", ButtonPicture::Thyristor,
         {"Thyristoren", "Thyristors", "Thyristoren", "Thyristors"}},
        {"cmdOPTO", true, 5040, "\\Opto.exe", ButtonPicture::Optocoupler,
         {"Optokoppler", "Photocoupleurs", "Optocouplers", "Optocouplers"}},
        {"cmdDiode", true, 6000, "\\Dioden.exe", ButtonPicture::Diodes, {"Dioden", "Diodes", "Dioden", "Diodes"}},
        {"cmdIC", true, 6960, "\\IC.exe", ButtonPicture::Ic, {"ICs", "Circuits intégrés", "IC's", "ICs"}},
        {"cmdWendix", false, 240, "\\AddApp\\Wendix.exe", ButtonPicture::Inductor,
         {"Farbcode für Induktivitäten", "Code de couleurs des selfs", "Kleurcode voor zelfinducties",
          "Inductor colour code"}},
        {"cmdChromar", false, 936, "\\AddApp\\Chromar.exe", ButtonPicture::Resistor,
         {"Farbcode für Widerstände", "Code de couleurs des résistances", "Kleurcode voor weerstanden",
          "Resistor colour code"}},
        {"cmdSplitra", false, 1632, "\\AddApp\\Splitra.exe", ButtonPicture::Divider,
         {"Spannungsteiler", "Diviseur de tension", "Spanningdelers", "Voltage dividers"},
         {"Spannungsteiler mit zwei Widerständen", "Diviseur de tension à deux résistances",
          "Spanningdeler met twee weerstanden", "Voltage divider with two resistors"}},
        {"cmdSplitra3", false, 2328, "\\AddApp\\Splitra3.exe", ButtonPicture::DividerChain,
         {"Spannungsteiler", "Diviseur de tension", "Spanningdelers", "Voltage dividers"},
         {"Spannungsteiler mit drei Widerständen", "Diviseur de tension à trois résistances",
          "Spanningdeler met drie weerstanden", "Voltage divider with three resistors"}},
        {"cmdMinvo", false, 3024, "\\AddApp\\Minvo.exe", ButtonPicture::LedResistor,
         {"Vorwiderstand bei LEDs", "Résistance série pour LED", "Serieweerstand bij LED's", "LED series resistor"}},
        {"cmdTolvik", false, 3720, "\\AddApp\\Tolvik.exe", ButtonPicture::ZenerResistor,
         {"Vorwiderstand bei Zenerdioden", "Résistance série pour diode Zener", "Serieweerstand voor zenerdioden",
          "Series resistor for Zener diode"}},
        {"cmdSwingor", false, 4416, "\\AddApp\\Swingor.exe", ButtonPicture::TransistorWave,
         {"Berechnung der Frequenz für AMV mit Transistoren", "Calcul de la fréquence du multivibrateur à transistors",
          "Berekening van de frequentie voor een transistoren", "Calculating the frequency of an transistors"}},
        {"cmdSwingar", false, 5112, "\\AddApp\\Swingar.exe", ButtonPicture::OpAmpWave,
         {"Berechnung der Frequenz für AMV mit OpAmp", "Calcul de la fréquence du multivibrateur à ampli. OP",
          "Berekening van de frequentie voor een AMV met opamp", "Calculating the frequency of an opamp AMV"}},
        {"cmd78", false, 5808, "\\AddApp\\78xx.exe", ButtonPicture::Regulator,
         {"Ausgangsspannung für 78xx und 79xx Spannungsregler", "Tension de sortie des régulateurs 78xx et 79xx",
          "Uitgangsspanning voor spanningsregelaars uit de series 78xx en 79xx",
          "Output voltage for 78xx and 79xx voltage regulators"}},
        {"cmdCapsel", false, 6504, "\\AddApp\\Capsel.exe", ButtonPicture::Capacitor,
         {"Capsel - Berechnung", "Calcul du condensateur électrolytique", "Berekening bufferelco",
          "Electrolytic charging capacitor calculation"}},
        {"cmdDavuv", false, 7200, "\\AddApp\\Davuv.exe", ButtonPicture::Ohm,
         {"Ohmsches Gesetz", "Loi d'Ohm", "Wet van Ohm", "Ohm's law"}},
    };
    return buttons;
}

Form1::Form1() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    // With CustomizeWindowHint only the listed title bar items are asked for; there is no maximize
    // button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Lumora"));
    setWindowIcon(appframe::programIcon(icon()));
    setFixedSize(platform::twipsToPx(kClientWidthTwips), platform::twipsToPx(kClientHeightTwips));

    // Created before the buttons so that it lies behind them: Qt stacks a later sibling above an
    // earlier one.
    Image1 = new platform::VbPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    platform::placeTwips(Image1, 120, 120, 7815, 1575);
    Image1->setPicture(pictures::backgroundTexture());
    Image1->setStretch(true);
    Image1->setBorder(true);

    // The old focus sink below the visible client area. It never takes the focus: the
    // keyboard starts on the first program button and stays on a named button.
    Picture1 = new platform::VbPicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    platform::placeTwips(Picture1, 120, 2280, 1035, 315);
    Picture1->setFocusPolicy(Qt::NoFocus);

    // Not in the table, so the naming and the tooltips handle this button separately. It is both
    // hidden and placed below the client area.
    cmdExit = makeButton("cmdExit", ButtonPicture::Exit, 1320, 2280, 615, 615);
    cmdExit->setVisible(false);
    connect(cmdExit, &VbCommandButton::Click, this, &Form1::cmdExit_Click);

    for (const ProgramButton& entry : programButtons()) {
        VbCommandButton* b = makeButton(entry.name, entry.picture, entry.leftTwips,
                                        entry.topRow ? kTopRowTop : kBottomRowTop,
                                        entry.topRow ? kTopRowWidth : kBottomRowWidth, kButtonHeight);
        // The reference captured is to the entry in the static list, not to the loop variable, so
        // it stays valid after the loop.
        connect(b, &VbCommandButton::Click, this, [this, &entry] { cmdProgram_Click(entry); });
    }

    Form_Load();
    // Looks the button up by name, so this has to come after the loop that makes the buttons. The
    // window is not shown yet; Qt remembers the focus until it becomes active.
    if (VbCommandButton* first = button(QString::fromLatin1(programButtons().first().name)))
        first->setFocus(Qt::OtherFocusReason);
}

VbCommandButton* Form1::makeButton(const char* name, ButtonPicture picture, int left, int top, int width, int height)
{
    auto* b = new VbCommandButton(QString(), this);
    b->setObjectName(QString::fromLatin1(name));
    platform::placeTwips(b, left, top, width, height);
    b->setPicture(pictures::buttonPicture(picture));
    // A button keeps the button face; the window's back colour is the window's only.
    QPalette face = b->palette();
    face.setColor(QPalette::Button, platform::systemColor(15));
    b->setPalette(face);
    // Without tracking, a widget gets mouse moves only while a mouse button is held, and
    // eventFilter would not set the tooltip on mere hovering.
    b->setMouseTracking(true);
    b->installEventFilter(this);
    return b;
}

// Finds a direct child button by its object name, with letter case counting; null when there is
// none, which the callers check.
VbCommandButton* Form1::button(const QString& name) const
{
    for (VbCommandButton* b : findChildren<VbCommandButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

void Form1::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame is not known before the window is shown, so the outer size is worked out from
        // the platform constants. move() places the frame's corner, not the client area's, hence
        // the outer size in the centring. Without a primary screen the window is shown where the
        // system puts it.
        const QSize outer(width() + 2 * platform::kFramePx, height() + 2 * platform::kFramePx + platform::kCaptionPx);
        const QPoint outerTopLeft = screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
        move(outerTopLeft);
    }
    show();
}

void Form1::activateFromOtherStart()
{
    // Restoring comes first, since raising alone does not bring back a minimized window. The state
    // change also makes changeEvent read the language again.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Form1::Form_Load()
{
    // Makes cmdProgram_Click minimize the window after each successful start.
    m_MinimizeAfterStart = 1;
    platform::setBackColor(this, platform::vbColor(kBackColor));
}

// Reads the language setting afresh and applies it to Qt's own texts and to the accessible names.
// The code must be stored before nameButtons, which reads it. Tooltips need no call here, as they
// are set from m_LangCode on the next mouse move.
void Form1::Form_Resize()
{
    // An empty or unreadable Lang.lng counts as missing.
    m_LangCode = appframe::SettingsFiles(platform::AppInfo::path()).languageCode();
    appframe::useQtLanguage(m_LangCode);
    nameButtons();
}

void Form1::nameButtons()
{
    // A negative index, for a code that is not known, becomes 0, so the names fall back to German.
    // Tooltips have no such fallback: see cmdButton_MouseMove.
    const int language = std::max(0, appframe::languageIndex(m_LangCode));
    cmdExit->setAccessibleName(QString::fromUtf8(kExitTips[language]));
    for (const ProgramButton& entry : programButtons())
        if (VbCommandButton* b = button(QString::fromLatin1(entry.name)))
            b->setAccessibleName(QString::fromUtf8(entry.names[language] ? entry.names[language] : entry.tips[language]));
}

void Form1::cmdProgram_Click(const ProgramButton& entry)
{
    // When the program does not start, the window stays as it is, so that another button can be
    // tried.
    if (!platform::shell().startProgram(
            platform::programPath(platform::AppInfo::path(), QString::fromLatin1(entry.path))))
        return;
    // Lets waiting events, such as the repaint of the released button, run before the window is
    // minimized.
    platform::doEvents();
    if (m_MinimizeAfterStart == 1)
        showMinimized();
}

// Taking the array by reference makes the compiler insist on exactly four texts, matching the
// loop. With "NL" the third text is set; with a code outside kLanguages the tooltip is left
// unchanged.
void Form1::cmdButton_MouseMove(VbCommandButton* control, const char* const (&tips)[4])
{
    for (int i = 0; i < 4; ++i) {
        if (m_LangCode == QLatin1String(kLanguages[i])) {
            control->setToolTip(QString::fromUtf8(tips[i]));
            return;
        }
    }
}

void Form1::cmdExit_Click() { platform::endProgram(); }

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again after the first one; only the first loads the language here, and
    // later state changes are left to changeEvent.
    if (!m_shown) {
        m_shown = true;
        Form_Resize();
    }
}

void Form1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // State changes before the first show are passed over, because showEvent does the first load.
    if (event->type() == QEvent::WindowStateChange && m_shown)
        Form_Resize();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == cmdExit) {
            cmdButton_MouseMove(cmdExit, kExitTips);
        } else {
            for (const ProgramButton& entry : programButtons()) {
                if (watched->objectName() == QLatin1String(entry.name)) {
                    // The cast holds because makeButton, which creates only VbCommandButton
                    // objects, is where the filter is installed.
                    cmdButton_MouseMove(static_cast<VbCommandButton*>(watched), entry.tips);
                    break;
                }
            }
        }
    }
    // The base filter returns false, so the button still receives the mouse move itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace launcher
