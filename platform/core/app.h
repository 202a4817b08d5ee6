#pragma once
#include <QString>

namespace platform {

// The running program's identity: its folder (App.Path), title and version.
// Tests point the folder at a temporary installation tree.
struct AppInfo {
    static QString path();                 // program folder, no trailing separator
    static void setPath(const QString& folder);
    static QString title();
    static void setTitle(const QString& title);
    static int major() { return 4; }
    static int minor() { return 0; }
    static int revision() { return 0; }
};

} // namespace platform
