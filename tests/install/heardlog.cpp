#include "heardlog.h"

#include <QApplication>
#include <QWidget>

// Qt sends accessibility events only while the platform's accessibility is active, which
// only a screen-reader bridge turns on; the offscreen platform keeps a plain one that
// nothing activates. Its switch is exported by QtGui but declared only in Qt's private
// headers, which this build does not use: the two calls are declared here as QtGui has them.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace {

HeardLog*& current()
{
    static HeardLog* log = nullptr;
    return log;
}

void setAccessibilityActive(bool active)
{
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platform_integration)
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(active);
}

} // namespace

HeardLog::HeardLog()
{
    current() = this;
    QAccessible::installUpdateHandler(&HeardLog::record);
    setAccessibilityActive(true);
}

HeardLog::~HeardLog()
{
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current() = nullptr;
}

QList<HeardEvent> HeardLog::focusEvents() const
{
    QList<HeardEvent> found;
    for (const HeardEvent& e : m_events)
        if (e.type == QAccessible::Focus)
            found << e;
    return found;
}

QStringList HeardLog::falseFocus() const
{
    QStringList found;
    for (const HeardEvent& e : focusEvents())
        if (!e.keyboard)
            found << (e.object ? e.object->objectName() : QStringLiteral("?")) + QStringLiteral(": ") + e.name;
    return found;
}

void HeardLog::record(QAccessibleEvent* event)
{
    HeardLog* log = current();
    if (!log)
        return;
    HeardEvent e;
    e.type = event->type();
    e.object = event->object();
    e.child = event->child();
    if (QAccessibleInterface* spoken = event->accessibleInterface()) {
        e.name = spoken->text(QAccessible::Name);
        e.description = spoken->text(QAccessible::Description);
    }
    e.keyboard = event->object() && event->object() == QApplication::focusWidget();
    log->m_events << e;
}
