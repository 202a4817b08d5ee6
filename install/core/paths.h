#pragma once
#include "install/core/fileops.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace install {

// A folder on one of the mapped drives, kept as the installation programs show and store
// it: a drive letter and the names of the folders below the drive's root. Its Windows
// text is "H:\" for the root, "H:\Daten" for a folder (the folder list's current folder)
// and, with a trailing backslash, "H:\Daten\Lumora\" (the installation folder).
struct DriveFolder {
    QChar letter;
    QStringList names;

    QString windowsText() const;               // no trailing backslash but at the root
    QString windowsFolderText() const;         // always ending in a backslash
    // The folder on this system: the drive's folder followed by the names, as they are
    // spelt (never resolved regardless of case); "" when the drive is not mapped.
    QString localPath() const;
    DriveFolder child(const QString& name) const { return {letter, names + QStringList{name}}; }
    std::optional<DriveFolder> parent() const; // none at the drive's root
    bool operator==(const DriveFolder&) const = default;
};

// Reads a Windows folder text ("H:\", "H:\Daten", "H:\Daten\Lumora\"). Refused: no drive
// letter, a drive that is not a mapped fixed drive, a name that is empty (a doubled
// backslash), "." or "..", or that FolderNames would not list.
std::optional<DriveFolder> parseDriveFolder(const QString& windowsText);

// The letters of the mapped fixed drives, A to Z.
QList<QChar> fixedDrives();

// True when the name can be a folder of an installation path: not empty, not "." or "..",
// not hidden (a leading "."), no control character, no backslash, slash or "%" (a desktop
// entry could not start a program below it), and written in
// the record's code page without loss.
bool isListableFolderName(const QString& name);

// The folders that a folder list offers inside a folder of this system: real folders
// (never a symlink) with listable names, sorted regardless of case. Empty when the folder
// cannot be read.
QStringList listFolders(const QString& localFolder);

// True when the path names a real folder: lstat finds a directory, not a symlink to one.
bool isRealFolder(const QString& localPath);
// True when the path names a regular file itself (not through a symlink).
bool isRegularFile(const QString& localPath);
// True when anything (also a dangling symlink) has that path.
bool entryExists(const QString& localPath);
// True when both paths lead to one and the same folder, however each is spelt.
bool sameFolder(const QString& localPath, const QString& otherLocalPath);
// True when every folder from the drive's folder down to the folder is real: none of the
// names is a symlink and each exists as a directory.
bool reachedWithoutLinks(const DriveFolder& folder);

// Opens the folder name by name from the drive's folder, none of the names followed when
// it is a symlink; closed when any of them is not a real folder.
Folder openWithoutLinks(const DriveFolder& folder);

// An entry of the folder whose name equals `name` regardless of letter case; "" when none.
QString entryNamedLike(const QString& localFolder, const QString& name);

// The mapped drive whose folder holds the path (the longest match); a null QChar when none.
// With fixedOnly, only the fixed drives count (not the medium, which may map any folder).
QChar driveLetterOf(const QString& localPath, bool fixedOnly = false);
// A path of this system as the user knows it: on a mapped drive "H:\Programme\...",
// elsewhere unchanged. With fixedOnly, as driveLetterOf.
QString drivePathOf(const QString& localPath, bool fixedOnly = false);

} // namespace install
