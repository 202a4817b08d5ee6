#pragma once
#include <QObject>
#include <QString>

namespace platform {

// A window's control, menu or menu item by its designed name; the window's own name
// ("Form1") is the window itself. nullptr for a name the window does not have.
inline QObject* namedControl(QObject* window, const QString& windowName, const QString& name)
{
    if (name == windowName)
        return window;
    return name.isEmpty() ? nullptr : window->findChild<QObject*>(name);
}

// The same control by its type. A name the window does not have, or a control of another
// type, is a fault of the caller: it stops the program with a message.
template <class T>
T* typedControl(QObject* found, const char* windowName, const QString& name)
{
    T* typed = qobject_cast<T*>(found);
    if (!typed)
        qFatal("%s has no %s named \"%s\"", windowName, T::staticMetaObject.className(), qPrintable(name));
    return typed;
}

// What a window whose controls carry their designed names offers besides its own lookup
// (QObject* control(const QString&)): control<T>(name), the control by its name and type.
// The window derives from NamedControls<itself> and says `using NamedControls::control;`
// beside its own lookup.
template <class Window>
class NamedControls {
public:
    // A control by its designed name and type. A name the window does not have, or a control
    // of another type, is a fault of the caller: it stops the program with a message.
    template <class T>
    T* control(const QString& name)
    {
        auto* window = static_cast<Window*>(this);
        return typedControl<T>(window->control(name), window->metaObject()->className(), name);
    }

protected:
    ~NamedControls() = default;
};

} // namespace platform
