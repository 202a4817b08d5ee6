#pragma once
#include "install/core/paths.h"
#include "platform/core/shell.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace install {

// The folder with one trailing separator: "/media/cd" gives "/media/cd/", "/" stays "/".
QString withTrailingSeparator(const QString& folder);

// What a folder window's URL must contain to lie on the drive: the letter, a colon and a
// slash ("D:/"); empty when the folder lies on no mapped drive.
QString driveSearchText(const QString& localFolder);

// Closes every listed window whose URL contains the search text (letter case counting);
// the URLs of all listed windows, in the shell's order.
QStringList closeDriveWindows(const QList<platform::ExplorerWindow>& windows, const QString& searchText);

// Leaves the setup marker as a new empty file. Creates drive C's folder when it is missing
// (a fresh account); an old marker, also a symlink or a hard link, is removed by its name
// first, so nothing it points to is written. False when it cannot be made, also when the
// name is taken by anything but a file or a link (a folder, a pipe, a device).
// `error` receives the system's error number of a failure; `madeDriveC` whether drive C's
// folder was made.
bool createSetupMarker(int* error = nullptr, bool* madeDriveC = nullptr);

// The starter tells the wizard it starts that it made drive C's folder: this variable, set
// to that folder, in the wizard's environment.
inline constexpr char kDriveCMadeVariable[] = "LUMORA_SETUP_MADE_DRIVE_C";
// In the wizard: whether the starter that started it made drive C's folder as it is mapped now.
bool starterMadeDriveC();
// The starter's report of a marker that could not be made, by the error number: a drive
// that cannot be written is told as such.
QString markerFailureText(int error);

// Copies the regular, non-hidden files of the folder (never its subfolders or symlinks)
// into the system folder given, which must lie inside a mapped drive's folder or be the one
// the environment names; the system folder is made only when there is a file to copy. A file of that name in the system folder is replaced only when it is
// not newer than the medium's; a symlink there is replaced itself, never written through.
// The names copied.
QStringList copyToSystemFolder(const QString& instFolder, const QString& systemFolder);

} // namespace install
