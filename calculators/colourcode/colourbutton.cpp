/*
 * Makes a picture box usable as a button from the keyboard and by a screen reader: both routes
 * emit the same Click signal, so a window connects once. Whether the focus frame is drawn is
 * stored as a property of the window, not of the button, and so holds for all colour buttons in
 * it. A key press or a Tab into a button sets that property, and nothing here clears it.
 */
#include "calculators/colourcode/colourbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace colourcode {

namespace {

constexpr char kKeyboardCues[] = "colourcode_keyboardCues";

// A screen reader's view of a colour button: a button that is pressed as a click presses
// it, with nothing inside to read on its own.
class ColourButtonAccessible : public QAccessibleWidget {
public:
    explicit ColourButtonAccessible(ColourButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
    // The "?" label is a real child widget, so these four overrides must agree in denying it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // Other actions, such as setting the focus, stay with the base class.
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled())
            emit static_cast<ColourButton*>(widget())->Click();
    }
};

QAccessibleInterface* colourButtonInterface(const QString& key, QObject* object)
{
    // The class name test is what makes the cast valid; nullptr leaves other objects to Qt's
    // remaining factories.
    if (key == QLatin1String(ColourButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new ColourButtonAccessible(static_cast<ColourButton*>(object));
    return nullptr;
}

bool pressKey(const QKeyEvent* e)
{
    // Enter on the number pad arrives with the keypad modifier, which is therefore ignored. Ctrl,
    // Shift or Alt with the same key does not press.
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

} // namespace

ColourButton::ColourButton(QWidget* parent) : VbPicture(parent)
{
    // The static's initialiser runs for the first button alone, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(colourButtonInterface);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

void ColourButton::keyPressEvent(QKeyEvent* e)
{
    showKeyboardCues(window());
    if (!pressKey(e)) {
        VbPicture::keyPressEvent(e);
        return;
    }
    // Repeats are accepted too, so a held key does not travel on to the parent.
    e->accept();
    // A held key presses once: one picker, one choice.
    if (!e->isAutoRepeat())
        emit Click();
}

void ColourButton::focusInEvent(QFocusEvent* e)
{
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        showKeyboardCues(window());
    VbPicture::focusInEvent(e);
    update();
}

void ColourButton::focusOutEvent(QFocusEvent* e)
{
    VbPicture::focusOutEvent(e);
    update();
}

void ColourButton::paintEvent(QPaintEvent* e)
{
    VbPicture::paintEvent(e);
    if (!hasFocus() || !showsKeyboardCues(window()))
        return;
    // Dotted black on white: seen on every band colour, black and white included.
    QPainter p(this);
    // drawRect reaches one pixel past the given size, so this frame lies one pixel inside on all
    // sides: in a box 17 wide, at 1 and 15.
    const QRect r = rect().adjusted(1, 1, -2, -2);
    p.setPen(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r);
}

bool showsKeyboardCues(const QWidget* window) { return window && window->property(kKeyboardCues).toBool(); }

void showKeyboardCues(QWidget* window)
{
    // The return spares a repaint on later key presses. On the first, the focused widget alone
    // needs redrawing.
    if (!window || showsKeyboardCues(window))
        return;
    window->setProperty(kKeyboardCues, true);
    if (QWidget* focus = window->focusWidget())
        focus->update();
}

} // namespace colourcode
