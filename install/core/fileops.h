#pragma once
#include <QByteArray>
#include <QString>

namespace install {

// The file operations of the copy job and the uninstaller. Tests put in operations that
// fail as a full disk or a busy file would, whatever the rights of the user running them.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates the folder; false when anything of that name exists already (never merges).
    virtual bool makeFolder(const QString& path);
    // Copies a regular file to a new file (never replacing anything, never writing
    // through a symlink); the copy keeps the execute bits and gets the owner's write bit.
    virtual bool copyFile(const QString& from, const QString& to);
    // Replaces the file's content atomically (platform::writeFileAtomic).
    virtual bool writeFile(const QString& path, const QByteArray& bytes);
    // Deletes a regular file (never what a symlink points to: only the link itself).
    virtual bool removeFile(const QString& path);
    // Removes an empty folder (never recursively).
    virtual bool removeFolder(const QString& path);
    // Sets the permission bits (u+x of a desktop entry).
    virtual bool setPermissions(const QString& path, unsigned mode);
};

FileOps& fileOps();             // the installed operations (the real ones by default)
void setFileOps(FileOps* ops);  // nullptr restores the real ones; not owned

} // namespace install
