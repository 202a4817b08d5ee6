#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// The executable a program path names on this platform: "\" becomes "/", an ending
// ".exe" (any case) is dropped ("\AddApp\Tolvik.exe" names "AddApp/Tolvik"), and each
// existing component is resolved regardless of letter case.
QString programPath(const QString& path);

// The executable a program-relative name ("\AddApp\Tolvik.exe") names below a folder of this
// system: only the relative name is converted as above; the folder is taken as it is, also
// when its name holds a backslash. "" for an empty name or folder.
QString programPath(const QString& folder, const QString& relative);

// An open file-manager window (Shell.Windows): its location and a way to close it.
struct ExplorerWindow {
    QString locationUrl;
    std::function<void()> quit;
};

// Starting programs, opening documents and the single-instance hand-over; the installed one
// is platform::shell() of the window layer.
class Shell {
public:
    virtual ~Shell() = default;
    // Starts the program file at the absolute path of this system (as programPath gives it;
    // nothing in it is converted) detached, with no arguments and never through a shell.
    // False when it cannot be started (relative, missing, not executable).
    virtual bool startProgram(const QString& path) = 0;
    // Opens a document or folder with the program associated with it; never executes it.
    // Failures are silent.
    virtual void openDocument(const QString& path) = 0;
    // Starts the program and waits until it ends, keeping the event loop running. The
    // exit code, or nullopt when it could not be started.
    virtual std::optional<int> startAndWait(const QString& path, const QStringList& arguments = {}) = 0;
    // The open file-manager windows; none on this platform.
    virtual QList<ExplorerWindow> explorerWindows() = 0;
    // True when this process is the first instance for the key (per user): from then on
    // onActivate runs whenever a later start asks for the window. False when an instance
    // is running already; it has been told to activate its window.
    virtual bool claimSingleInstance(const QString& key, std::function<void()> onActivate) = 0;
};

// Fixed places of the old platform, mapped into folders of this system. Read from the
// environment at every call:
//   LUMORA_DRIVES="C=/tmp/t/c:fixed;D=/tmp/t/m:cdrom"   replaces the default drives, which are
//       C = $XDG_DATA_HOME/lumora/drive_c (fixed), D = the program's folder (cdrom), H = $HOME (fixed)
//   LUMORA_SYSTEM_DIR    the Windows system folder (default: C:\WINDOWS\SYSTEM inside drive C)
//   LUMORA_DESKTOP_DIR   the desktop folder (default: the user's desktop)
//   LUMORA_PROGRAMS_DIR  the Programs folder of the start menu (default: the user's applications folder)
namespace places {

// GetDriveType values.
enum DriveType : int { DriveNoRootDir = 1, DriveRemovable = 2, DriveFixed = 3, DriveRemote = 4,
    DriveCdrom = 5, DriveRamdisk = 6 };

QString driveFolder(QChar letter); // "" when the letter is not mapped
int driveType(QChar letter);       // DriveNoRootDir when the letter is not mapped
QString systemFolder();
QString desktopFolder();
QString programsFolder();

} // namespace places

// The file a Windows path names here: "C:\lumora.tmp" -> <drive C>/lumora.tmp, the system
// folder's path to the system folder, existing components resolved regardless of letter
// case; trailing separators dropped. A drive that is not mapped gives "". A path without a
// drive letter only has its separators turned.
QString mapWindowsPath(const QString& winPath);

} // namespace platform
