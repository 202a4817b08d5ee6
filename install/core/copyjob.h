#pragma once
#include "install/core/paths.h"
#include "install/core/texts.h"
#include "install/core/tree.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace install {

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
    bool madeDriveC = false;     // drive C's folder was made for this installation (by the starter)
};

struct InstallResult {
    bool installed = false;
    QString failedItem;          // what could not be done when not installed, as a drive path where it lies on one
    int failedError = 0;         // the system's error number of that failure; 0 when not known
    int failedListLine = 0;      // the line (from 1) of the medium's list that names no file to copy
    bool rolledBack = true;      // everything created was taken back
    bool madeSomething = false;  // this run made anything (the installation folder first), taken back or not
    // An interrupted installation in the folder holds what it never made (failedItem names
    // the first): it was removed but for that, its uninstaller and its manifest, which
    // stay so that the rest can be removed.
    bool othersKept = false;
    QStringList failedShortcuts; // shortcut files that could not be made
    QStringList keptShortcuts;   // shortcut files of the user's own that stood at the name
    bool noDesktopFolder = false;   // a shortcut was asked for, but no such folder is set
    bool noProgramsFolder = false;
};

// The name of the running Windows version by the OS facts, as the setup wizard names it.
QString osName();

// The copy job, one transaction: creates the installation folder exclusively (refused when
// anything named Lumora exists there in any letter case, but an empty folder and the folder
// of an interrupted installation, which is removed first as its manifest says), copies
// the files the medium's list names from its "Lumora" folder (each checked first: one that
// is missing or unreadable fails the job before anything is made) and writes the settings files, all inside the held folder and
// listed in the manifest before each is made, then writes the installation record
// atomically and closes the manifest; an installation is finished only when both were
// written (a replaced record is put back otherwise). At the first failure it removes everything this run created, in reverse
// order, each only while its name still holds what was made, and reports what failed. Shortcuts come after the record:
// a failed one is reported and the installation stays. `yield` runs between the steps.
InstallResult installFiles(const InstallRequest& request, const std::function<void()>& yield = {});

// True when the installation folder (named regardless of letter case) is a real folder that
// holds nothing: what a run stopped between making it and writing its manifest leaves. It
// holds no installation; the copy job takes its place.
bool isEmptyLeftover(const DriveFolder& target);

// Writes a file, replacing a symlink of that name itself, never its target.
bool writeReplacing(const QString& path, const QByteArray& bytes);

} // namespace install
