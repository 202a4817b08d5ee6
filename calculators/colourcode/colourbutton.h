#pragma once
#include "platform/gui/controls.h"

class QWidget;

namespace colourcode {

// A coloured box that works as a button: a band of the main window or a swatch of the
// colour picker. The Tab key stops at it, Enter or Space presses it as a click does, and
// a screen reader meets it as a button under the name the window gives it (its place and
// colour); what lies on it (the "?" of an unset band) is told by that name, not read on
// its own. It looks as the plain box does; while it has the focus in a window that shows
// keyboard cues it draws a dotted focus rectangle.
class ColourButton : public platform::VbPicture {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// Keyboard cues: a window shows where the focus is only once the keyboard has been used in
// it (a key pressed on one of its colour buttons, or the focus moved there by Tab), so
// that a window used with the mouse looks as it always did.
bool showsKeyboardCues(const QWidget* window);
void showKeyboardCues(QWidget* window);

} // namespace colourcode
