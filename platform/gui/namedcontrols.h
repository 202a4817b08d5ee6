#pragma once
#include <QObject>
#include <QString>

#include <cstddef>

namespace platform {

// A window's control, menu or menu item by its designed name; the window's own name
// ("Form1") is the window itself. nullptr for a name the window does not have.
inline QObject* namedControl(const QObject* window, const QString& windowName, const QString& name)
{
    if (name == windowName)
        return const_cast<QObject*>(window);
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

// A window's designed name as a template argument: NamedControls<Form2, "Form2">. (A Qt
// class names such a base through an alias, which its meta-object compiler can read.)
template <std::size_t N>
struct DesignedName {
    char text[N];
    constexpr DesignedName(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
};

// What a window whose controls carry their designed names offers: control(name), the
// control, menu or menu item by its designed name (nullptr for a name the window does not
// have), and control<T>(name), the same by its type, where a missing name or another type
// stops the program naming the window and the control. The window derives from
// NamedControls<itself> or, when its designed name is not "Form1",
// NamedControls<itself, "Form2">; its designed name is the window itself.
template <class Window, DesignedName Name = "Form1">
class NamedControls {
public:
    QObject* control(const QString& name) const
    {
        return namedControl(static_cast<const Window*>(this), QString::fromLatin1(Name.text), name);
    }

    template <class T>
    T* control(const QString& name) const
    {
        return typedControl<T>(control(name), static_cast<const Window*>(this)->metaObject()->className(), name);
    }

protected:
    ~NamedControls() = default;
};

} // namespace platform
