#pragma once
#include "install/core/paths.h"
#include "install/core/texts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace install {

// The folders of the installation tree, as the copy job creates them, in this order; ""
// is the installation folder itself. Each takes every regular, non-hidden file of the
// medium's folder of that name (matched regardless of letter case) below "Lumora". A
// folder of the medium that is not listed here is never copied; checkMediumTree finds one.
const QStringList& treeFolders();

// The folders below the tree that the copy job would not copy, as relative paths with
// "/"; empty when the tree is complete. Used by the build to refuse a tree that grew.
QStringList foldersNotCopied(const QString& treeFolder);

// The record of the installation: at the root of drive C.
inline const QString kInstallRecord = QStringLiteral("C:\\lumora.zdt");
// Hands the installation from the starter to the wizard: at the root of drive C.
inline const QString kSetupMarker = QStringLiteral("C:\\lumora.tmp");
// The manifest in the installation folder: line 1 the installation folder as the record
// names it, then every file and folder the copy job created, relative, with "\" ("\"
// at the end of a folder), in the order created. It is written as a journal: each entry
// is appended before its file or folder is made.
inline const QString kManifestName = QStringLiteral("Install.lst");

// Everything the copy job needs from the wizard.
struct InstallRequest {
    DriveFolder installFolder;   // the new folder ".../Lumora"
    QString sourcePath;          // the medium's folder (this system's path)
    QString languageName;        // the text of the language list
    bool desktopShortcut = true;
    bool programsShortcut = true;
    QString desktopFolder;       // this system's folders; "" when the shell has none
    QString programsFolder;
    QString osName;              // GetOSName's text
};

struct InstallResult {
    bool installed = false;
    QString failedItem;          // what could not be done when not installed, as a drive path where it lies on one
    int failedError = 0;         // the system's error number of that failure; 0 when not known
    bool rolledBack = true;      // everything created was taken back
    QStringList failedShortcuts; // shortcut files that could not be made (or were the user's)
    bool noDesktopFolder = false;   // a shortcut was asked for, but no such folder is set
    bool noProgramsFolder = false;
};

// The name of the running Windows version by the OS facts, as the setup wizard names it.
QString osName();

// The copy job, one transaction: creates the installation folder exclusively (refused when
// anything named Lumora exists there in any letter case), copies the tree from the
// medium's "Lumora" folder and writes the settings files, all inside the held folder and
// listed in the manifest before each is made, then writes the installation record
// atomically. At the first failure it removes everything this run created, in reverse
// order, each only while its name still holds what was made, and reports what failed. Shortcuts come after the record:
// a failed one is reported and the installation stays. `yield` runs between the steps.
InstallResult installFiles(const InstallRequest& request, const std::function<void()>& yield = {});

// Writes a file, replacing a symlink of that name itself, never its target.
bool writeReplacing(const QString& path, const QByteArray& bytes);

} // namespace install
