/*
 * Shows a small black about box over a main window that the opener has disabled. open() builds the
 * window, fills in version and title through Form_Load and only then shows it, returning without
 * waiting for it to close. The way back is Command1_Click, which enables the owner and unloads;
 * Form_Unload leads there too.
 */
#include "calculators/multivibrator/form2.h"

#include "calculators/toolframe/controlkit.h"
#include "platform/core/app.h"

#include <QPainter>

namespace multivibrator {

using namespace platform;

Form2* Form2::open(QWidget* owner, const QString& title)
{
    auto* f = new Form2(owner);
    f->Form_Load(title);
    showActivated(f, owner);
    return f;
}

Form2::Form2(QWidget* owner) : m_owner(owner)
{
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));
    setFont(toolframe::sansFont());

    auto label = [this](int left, int top, int width, int height, const QFont& font, VbAlign align) {
        VbLabel* l = toolframe::boxLabel(this, left, top, width, height, font, align);
        // The bytes run blue, green, red, so 0x00FFFF is green and red at full, which gives
        // yellow.
        l->setForeColor(vbColor(0x00FFFF));
        return l;
    };
    Label4 = label(120, 120, 4095, 495, toolframe::sansFont(18, true, true), VbAlign::Center);
    Label4->setCaption(QStringLiteral("Lumora"));
    Label2 = label(240, 840, 2535, 255, toolframe::sansFont(8.25, true), VbAlign::Left);
    Label1 = label(2880, 840, 1335, 255, toolframe::sansFont(8.25, true), VbAlign::Left);
    Label5 = label(120, 1320, 4095, 315, toolframe::sansFont(9.75, true), VbAlign::Center);
    Label5->setCaption(QStringLiteral("© Lumora"));

    Command1 = new VbCommandButton(QStringLiteral("&OK"), this);
    Command1->setFont(toolframe::sansFont());
    placeTwips(Command1, 1680, 1800, 975, 375);
    setDefaultButton(Command1);
    // Escape takes the same path as a click on OK, which is what enables the owner again.
    platform::setEscapeButton(this, Command1);
    connect(Command1, &VbCommandButton::Click, this, &Form2::Command1_Click);

    for (auto [control, name] : {std::pair<QWidget*, const char*>{Label1, "Label1"}, {Label2, "Label2"}, {Label4, "Label4"},
                                  {Label5, "Label5"}, {Command1, "Command1"}})
        control->setObjectName(QLatin1String(name));

    centreOnScreen(this);
}

void Form2::paintEvent(QPaintEvent*)
{
    // Painted rather than set in the palette, so that the OK button keeps its own colours.
    QPainter(this).fillRect(rect(), Qt::black);
}

void Form2::Form_Load(const QString& title)
{
    Label1->setCaption(QStringLiteral("Version: %1.%2.%3").arg(AppInfo::major()).arg(AppInfo::minor()).arg(AppInfo::revision()));
    Label2->setCaption(AppInfo::title());
    setWindowTitle(title);
}

// The owner is enabled before this window goes, so that it can take the focus back. m_owner reads
// null if the owner was destroyed first.
void Form2::Command1_Click()
{
    if (m_owner)
        m_owner->setEnabled(true);
    Unload();
}

void Form2::Form_Unload() { Command1_Click(); }

} // namespace multivibrator
