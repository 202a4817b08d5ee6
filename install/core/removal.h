#pragma once
#include "install/core/paths.h"
#include "install/core/texts.h"
#include "install/core/tree.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace install {

// An installation that the uninstaller may remove: the record's line 1 checked against
// the disk, and the manifest that the copy job left in the folder.
struct Installation {
    QString recordLine;          // line 1 of the record, as read
    DriveFolder folder;          // the installation folder
    QString localPath;           // the same on this system
    QStringList files;           // the manifest's files, relative with "/"
    QStringList folders;         // the manifest's folders, relative with "/"
    bool journalComplete = false; // the copy job closed the manifest after the record
    QString languageCode;        // the code of the manifest's language line; "" without one
    bool madeDriveC = false;     // the manifest says drive C's folder was made for it
};

// Checks line 1 of the record: a folder text on a mapped fixed drive whose last name is
// "Lumora", with no empty, "." or ".." name, lying strictly inside the drive's folder and
// reached through no symlink, holding a manifest (a regular file) whose first line is
// line 1 and whose entries are plain relative names. nullopt when any of it fails.
std::optional<Installation> checkInstallation(const QString& recordLine);

// An installation whose copy job never finished: the folder holds a manifest that names
// it as checkInstallation requires and lacks the closing entry. A manifest from before the
// closing entry existed counts as finished when the record names its folder. nullopt
// for a finished installation and for anything else.
std::optional<Installation> unfinishedInstallation(const DriveFolder& folder);
// The same for the folder of this system that holds the uninstaller: its manifest's first
// line must name that very folder.
std::optional<Installation> unfinishedInstallationAt(const QString& localFolder);
// The installation, finished or not, whose manifest lies in that folder of this system and
// names that very folder (as checkInstallation requires); nullopt for anything else.
std::optional<Installation> installationAt(const QString& localFolder);

// The language the uninstaller speaks for the installation. Of a finished one: that of the
// first line of the language file at its top when it is one of the four codes (the
// programs rewrite it when the user switches), else that of the manifest's language line.
// Of an unfinished one, whose language file may still be the medium's, the other way
// round. German when neither names one.
Language installationLanguage(const Installation& installation);

struct RemovalResult {
    bool complete = false;       // the installation folder is gone
    // What stayed in the installation folder, relative with "\" (a folder that stayed
    // empty ends in "\"), sorted; the manifest, the running uninstaller and the language
    // file, which stay only so that a second run can finish in the same language, are not
    // named.
    QStringList left;
};

// Removes what the manifest names, working inside the installation folder held open
// (never through a symlink, never outside it): regular files only, and the skin switch
// "Win.txt" and the "Thumbs.db" caches of the tree's folders, then the folders with
// rmdir, deepest first, the whole pass twice; then the shortcuts in the two folders when
// they start a program inside the installation; then `ownProgram` (the running
// uninstaller, when it lies in the tree), the language file at the top, the manifest and
// the folder itself when nothing else is left in it. The record is
// removed only when the folder is gone and the record still names it, so that a second
// run can finish an incomplete removal. `yield` runs between the groups.
RemovalResult removeInstallation(const Installation& installation, const QString& desktopFolder,
                                 const QString& programsFolder, const std::function<void()>& yield = {},
                                 const QString& ownProgram = {});

// After a complete removal of an installation for which drive C's folder was made: removes
// that folder when it is empty (the record was the last of it), never through a symlink at
// its name or its parent's, never a folder that holds anything. True when it went.
bool removeMadeDriveC(const Installation& installation);

} // namespace install
