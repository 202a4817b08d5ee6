#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform {

// The date and time the programs see (Now, Date, Time).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

// The system clock, local time.
class SystemClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

Clock& clock();             // the installed one (system clock by default)
void setClock(Clock* c);    // nullptr restores the system clock; not owned

inline QDateTime Now() { return clock().now(); }
inline QDate Date() { return clock().now().date(); }
inline QTime Time() { return clock().now().time(); }

} // namespace platform
