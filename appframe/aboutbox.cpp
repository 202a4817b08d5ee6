/*
 * Provides what the database programs' about boxes have in common: the painted background, the
 * count lines in four languages, and a base form with its labels and OK button. A derived box
 * creates its labels and button first and then has the heading filled in, which replaces the
 * placeholder captions. Closing the form reports back to the owner, but only while the owner's
 * window still exists.
 */
#include "appframe/aboutbox.h"

#include "appframe/language.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdlib>

namespace appframe {

using namespace platform;

namespace {

// The texts end in a blank because the number is appended directly.
struct CountTexts {
    const char* components;
    const char* pictures;
};

// In the order of the languages.
const CountTexts kCounts[] = {
    {"Bauteile: ", "Abbildungen: "},
    {"Composants: ", "Dessins: "},
    {"Onderdelen: ", "Afbeeldingen: "},
    {"Components: ", "Diagrams: "},
};

// The member pointer picks the column and the language picks the row, so both public functions
// share this one. For "DE", 1234 and components the result is "Bauteile: 1.234".
QString countLine(const QString& code, int count, const char* CountTexts::*text)
{
    const std::optional<Language> language = languageOfCode(code);
    if (!language)
        return QString();
    // The language's enum value is the row index, so kCounts must keep the order of Language and
    // have a row for each of its values.
    return QString::fromUtf8(kCounts[static_cast<int>(*language)].*text) + format(static_cast<double>(count), u"#,###");
}

} // namespace

QString copyrightNotice() { return QStringLiteral("© Lumora"); }

QString componentsLine(const QString& code, int count) { return countLine(code, count, &CountTexts::components); }
QString picturesLine(const QString& code, int count) { return countLine(code, count, &CountTexts::pictures); }

QImage aboutBackground()
{
    constexpr int w = 465, h = 233;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(12, 24, 64));
    sky.setColorAt(1.0, QColor(2, 6, 24));
    p.fillRect(img.rect(), sky);

    // Faint circuit traces: horizontal runs with a bend and a pad at each end. They keep to
    // the bands that no about box label covers (between the notice and the counts, and
    // below the counts), so every text stands on the plain gradient.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor trace(40, 64, 120);
    p.setPen(QPen(trace, 2));
    p.setBrush(Qt::NoBrush);
    struct Run { int y, x1, bend, x2, dy; };
    const Run runs[] = {
        {121, -4, 70, 150, 8}, {129, 176, 228, 470, -8}, {186, -4, 40, 96, 14}, {190, 300, 360, 470, -16},
    };
    // The slope moves as far sideways as it does up or down, which makes the bend 45 degrees. The
    // first run goes from (-4, 121) to (70, 121), slopes to (78, 129) and ends at (150, 129). Ends
    // at x -4 or 470 lie outside the 465 pixel image, so those traces appear to run off its edge.
    for (const Run& r : runs) {
        const QPointF a(r.x1, r.y), b(r.bend, r.y), c(r.bend + std::abs(r.dy), r.y + r.dy), d(r.x2, r.y + r.dy);
        p.drawPolyline(QVector<QPointF>{a, b, c, d});
        // The pads are drawn after the line so that their filled discs cover its ends.
        for (const QPointF& pad : {a, d}) {
            p.setBrush(QColor(8, 16, 44));
            p.drawEllipse(pad, 4, 4);
            p.setBrush(Qt::NoBrush);
        }
    }
    // A thin light rule between the version and the notice.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(70, 100, 170), 1));
    // Row 76 falls in the gap between the label areas that end at 73 and begin at 80. With
    // antialiasing off the rule stays a sharp single row.
    p.drawLine(24, 76, 264, 76);
    return img;
}

// The reference m_owner cannot tell that the owner has gone, but the QPointer to its window turns
// null when the window is destroyed. Use owner() and test its result instead of touching m_owner
// directly.
AboutBox::AboutBox(AboutBoxOwner& owner) : m_owner(owner), m_ownerWindow(owner.dialogParent())
{
    setObjectName(QStringLiteral("FormAbout"));
}

VbLabel* AboutBox::addLabel(const char* name, int leftTwips, int topTwips, int widthTwips, int heightTwips,
                            const QFont& font, VbAlign align)
{
    auto* label = new VbLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    placeTwips(label, leftTwips, topTwips, widthTwips, heightTwips);
    label->setAlignment(align);
    label->setTransparent(true);
    label->setForeColor(Qt::white);
    label->setCaption(QStringLiteral("#"));
    return label;
}

VbCommandButton* AboutBox::addOkButton(int leftTwips, int topTwips)
{
    auto* ok = new VbCommandButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(ok, leftTwips, topTwips, 975, 375);
    setDefaultButton(ok);
    platform::setEscapeButton(this, ok);
    connect(ok, &VbCommandButton::Click, this, &AboutBox::cmdOK_Click);
    return ok;
}

// Call this after the three labels exist. Without an owner the window title is left alone, while
// the labels are still filled, since their texts come from the application itself.
void AboutBox::loadHeading(VbLabel* title, VbLabel* version, VbLabel* notice)
{
    if (const AboutBoxOwner* o = owner())
        setWindowTitle(stripMnemonic(o->aboutItemCaption()) + QStringLiteral(" [Lumora]"));
    title->setCaption(AppInfo::title());
    version->setCaption(
        QStringLiteral("Version: %1.%2.%3").arg(AppInfo::major()).arg(AppInfo::minor()).arg(AppInfo::revision()));
    notice->setCaption(copyrightNotice());
}

void AboutBox::cmdOK_Click() { Unload(); }

// The OK button gets here through Unload(), so the owner is told in this one place and not in the
// click handler as well.
void AboutBox::Form_Unload()
{
    if (AboutBoxOwner* o = owner())
        o->aboutBoxClosing();
}

} // namespace appframe
