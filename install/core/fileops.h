#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace install {

// A folder held open: a descriptor opened without following a symlink at its last name,
// and its path for messages. Everything done relative to it stays in that very folder,
// whatever becomes of its path meanwhile. Move only; closes its descriptor.
class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Opens the folder at the path; closed when the last name is a symlink (unless
    // followed) or no folder.
    static Folder open(const QString& path, bool followLast = false);
    // Opens a folder inside this one; closed when the name is a symlink or no folder.
    Folder child(const QString& name) const;
    // Opens the folder at a relative path with "/", each name as child() does.
    Folder descend(const QString& relative) const;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QString& path() const { return m_path; }
    QString pathOf(const QString& name) const;
    // The names of every entry in the folder, sorted; empty when it cannot be read.
    QStringList entries() const;

private:
    Folder(int fd, const QString& path) : m_fd(fd), m_path(path) {}
    int m_fd = -1;
    QString m_path;
};

// What a created file or folder was on the disk: removing it again checks that the name
// still holds this very entry.
struct EntryId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const EntryId&) const = default;
};

// The file operations of the copy job and the uninstaller. Tests put in operations that
// fail as a full disk or a busy file would, whatever the rights of the user running them,
// and use afterStep to change the disk between two operations or to stop a run there.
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
    // Sets the permission bits (u+x of a desktop entry).
    virtual bool setPermissions(const QString& path, unsigned mode);

    // The same inside a held folder, by a plain name. Creating never replaces anything
    // and never follows a symlink; `made` receives the new entry. Removing takes only a
    // regular file (a folder) of that name, and, with `expected`, only that very entry.
    virtual bool makeFolderAt(const Folder& at, const QString& name, EntryId* made);
    virtual bool copyFileAt(const QString& from, const Folder& at, const QString& name, EntryId* made);
    virtual bool createFileAt(const Folder& at, const QString& name, const QByteArray& bytes, EntryId* made);
    // Appends to a regular file of ours (never through a symlink); the bytes are handed to
    // the system before it returns, so they outlive a killed process.
    virtual bool appendAt(const Folder& at, const QString& name, const QByteArray& bytes);
    virtual bool removeFileAt(const Folder& at, const QString& name, const EntryId* expected);
    virtual bool removeFolderAt(const Folder& at, const QString& name, const EntryId* expected);

    // Runs after each operation inside a held folder, with the path it acted on.
    virtual void afterStep(const QString& path);
};

// The folder part ("" at the top) and the last name of a relative path with "/".
QString folderOf(const QString& relative);
QString nameOf(const QString& relative);

FileOps& fileOps();             // the installed operations (the real ones by default)
void setFileOps(FileOps* ops);  // nullptr restores the real ones; not owned

} // namespace install
