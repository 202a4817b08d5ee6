#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace install {

// The shortcut file's name on this platform ("Lumora.lnk" there): a freedesktop entry.
inline const QString kShortcutName = QStringLiteral("Lumora.desktop");

// The Exec value that starts the program at the path, with no arguments: the path in
// double quotes, with '"', '`', '$' and '\' escaped by a backslash, then every backslash
// doubled (the entry's string escaping), and '%' written as "%%".
QString desktopExec(const QString& programPath);

// The icon file the installation lays beside a program: the program's path with ".png"
// ("Lumora.png" beside the launcher).
QString desktopIcon(const QString& programPath);

// The whole entry: an application named Name that runs the program in its folder, shows
// the icon beside the program, is listed among the science and electronics programs, and
// is marked by a key of ours as written by the installation.
QByteArray desktopEntry(const QString& name, const QString& programPath, const QString& workingFolder);

// True when the entry carries the installation's key: only such an entry is replaced or
// removed, never one of the user's of the same name.
bool isOurDesktopEntry(const QByteArray& entry);

// The program an entry's Exec starts, undoing desktopExec; nullopt when the entry has no
// Exec of that form (one quoted path without arguments).
std::optional<QString> desktopEntryProgram(const QByteArray& entry);

} // namespace install
