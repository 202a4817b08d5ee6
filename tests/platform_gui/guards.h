#pragma once
#include "platform/gui/printer.h"

#include <QByteArray>

// Sets an environment variable for one test and restores the old state afterwards.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    explicit EnvGuard(const char* name)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~EnvGuard()
    {
        if (mWasSet)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* mName;
    bool mWasSet;
    QByteArray mOld;
};

// Keeps the current printer choice of a test from reaching the next test.
class PrinterChoiceGuard {
public:
    PrinterChoiceGuard() : mOld(platform::currentPrinter()) {}
    ~PrinterChoiceGuard() { platform::setCurrentPrinter(mOld); }
    PrinterChoiceGuard(const PrinterChoiceGuard&) = delete;
    PrinterChoiceGuard& operator=(const PrinterChoiceGuard&) = delete;

private:
    platform::PrinterChoice mOld;
};
