#pragma once
#include <QString>

namespace platform {

// The Windows version the system reports (GetVersionEx). A setting with an NT-line default
// ("platform 2, major 10"), which is not Windows 95, so that programs behave the same on
// every machine and tests can pose as another system.
struct OsFacts {
    int platformId = 2;      // 0 = Win32s, 1 = the Windows 9x line, 2 = the NT line
    int majorVersion = 10;
    int minorVersion = 0;
    int buildNumber = 0;
    // "1.4.0.950" = platform 1, version 4.0, build 950 (Windows 95). Parts that are not
    // numbers leave the defaults.
    static OsFacts fromText(const QString& text);
};
const OsFacts& osFacts();
void setOsFacts(const OsFacts& facts);

} // namespace platform
