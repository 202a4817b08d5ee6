#pragma once
#include "calculators/toolframe/toolwindow.h"

#include <QAbstractButton>
#include <QPointer>


namespace platform {
class VbLabel;
class VbTextBox;
} // namespace platform

namespace supply {

// Controls as both windows design them, places in twips.
QFont sansFont(bool bold = false, bool underline = false);   // "MS Sans Serif" 8.25
// A label sized to its text, in a colour.
platform::VbLabel* autoLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                             const QColor& colour, bool bold);
// A hidden box that carries a working value between the handlers.
platform::VbTextBox* workingBox(QWidget* parent, const char* name, const QString& text);
// The thin line along the top edge of the client area, under the menu bar.
void topEdgeLine(QWidget* client, int widthTwips);

// The main window of the regulator and the reservoir-capacitor calculators: the tool frame
// in line A with the menu tree both share (mnuFile with mnuExit; mnuOptions with
// mnuFormel, mnuSkin and mnuLang), its captions by language and its pictures (mnuExit 0,
// mnuFormel 1, mnuSkin 2, mnuLang 3), the formula box, and the form's default (Enter)
// button.
class FormelWindow : public toolframe::ToolWindow {
    Q_OBJECT
public:
    QAbstractButton* defaultButton() const { return m_default; }

protected:
    menukit::VbMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    menukit::VbMenu* mnuOptions = nullptr;
    QAction* mnuFormel = nullptr;
    toolframe::SkinItems skin;
    toolframe::LanguageItems lang;

    FormelWindow(const QString& programName, int clientWidthTwips, int clientHeightTwips);

    // The menu captions of a language code and its tick; any other code keeps them.
    void applyMenuCaptions(const QString& code);
    // The formula box: information icon, OK, titled with mnuFormel's caption.
    void showFormula(const QString& text);
    // Enter presses a focused button, else the default button.
    void setDefaultButton(QAbstractButton* button) { m_default = button; }

private:
    void enterPressed();
    QPointer<QAbstractButton> m_default;
};

} // namespace supply
