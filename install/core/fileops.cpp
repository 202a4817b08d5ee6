/*
 * Carries out the installer's file system work, mostly relative to folders held open by descriptor
 * rather than by path. A Folder owns one directory descriptor, and child and descend open further
 * ones from it without following symlinks. The FileOps calls ending in At take such a Folder and a
 * single plain name; those that create can hand back the new entry's device and inode, and the
 * removing ones can demand that same identity, so a caller can undo just what it made. Callers
 * reach the operations through fileOps(), which setFileOps can redirect.
 */
#include "install/core/fileops.h"

#include "platform/core/fileio.h"
#include "platform/core/safereplace.h"

#include <QFile>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace install {

namespace {

// Not owned: the object set here must stay alive as long as it is in use.
FileOps* installed = nullptr;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A plain name of one entry: no "/", not "." or "..", not empty.
bool plainName(const QString& name)
{
    // A null character is refused because the system would end the name there and act on a shorter
    // one.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
           && !name.contains(QChar(0));
}

void noteEntry(int fd, EntryId* made)
{
    struct stat info {};
    if (made && ::fstat(fd, &info) == 0)
        *made = {info.st_dev, info.st_ino};
}

// Copies a regular file into a new file `name` of the folder `dir` (AT_FDCWD for a path).
bool copyInto(const QString& from, int dir, const QByteArray& name, EntryId* made)
{
    // A symlink as the last part of the path fails to open. The kind is then checked on the open
    // descriptor, so the file checked is the file copied.
    const int in = ::open(native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    // Keeps the permission bits and adds owner read and write, so a read-only 0444 source becomes
    // 0644 and 0555 becomes 0755.
    const mode_t mode = (info.st_mode & 0777) | S_IWUSR | S_IRUSR;
    // O_EXCL makes an existing name an error, so nothing is overwritten.
    const int out = ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    noteEntry(out, made);
    bool ok = true;
    char buffer[65536];
    for (;;) {
        // A file of 150000 bytes takes reads of 65536, 65536 and 18928; one of exactly 65536 takes
        // a second read that yields 0.
        const qint64 got = platform::readFull(in, buffer, qint64(sizeof buffer));
        if (got < 0 || !platform::writeAll(out, buffer, got)) {
            ok = false;
            break;
        }
        // Fewer bytes than the buffer holds: the file ended.
        if (got < qint64(sizeof buffer))
            break;
    }
    // The umask may have cut the mode given to openat, so it is set again here. The call stands
    // before "&& ok" so that it runs even after a failed copy.
    ok = ::fchmod(out, mode) == 0 && ok;
    struct stat written {};
    // The identity is taken while the descriptor is still open, for the cleanup after a failed
    // close.
    const bool same = ::fstat(out, &written) == 0;
    // Closing can report a write error that came late, so its result counts too.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok) {
        // Only the file this call created goes.
        struct stat now {};
        if (same && ::fstatat(dir, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == written.st_dev
            && now.st_ino == written.st_ino)
            ::unlinkat(dir, name.constData(), 0);
    }
    return ok;
}

// Removes the entry `name` of `dir` when it is of the kind asked for (and the very entry
// expected, when one is).
bool removeEntry(const Folder& at, const QString& name, const EntryId* expected, bool folder)
{
    if (!at.isOpen() || !plainName(name))
        return false;
    const QByteArray n = native(name);
    struct stat info {};
    // The entry itself is examined, not a link's target, so a symlink counts as neither file nor
    // folder and is refused.
    if (::fstatat(at.fd(), n.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
        || (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)))
        return false;
    if (expected && (info.st_dev != expected->device || info.st_ino != expected->inode))
        return false;
    // With AT_REMOVEDIR the system removes only an empty folder; one that still holds something
    // makes this return false.
    return ::unlinkat(at.fd(), n.constData(), folder ? AT_REMOVEDIR : 0) == 0;
}

} // namespace

Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source is left with -1, so only one of the two objects closes the descriptor.
Folder::Folder(Folder&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

Folder& Folder::operator=(Folder&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Folder Folder::open(const QString& path, bool followLast)
{
    if (path.isEmpty())
        return {};
    // O_NOFOLLOW concerns only the last part of the path; symlinks in earlier parts are followed
    // either way.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLast ? 0 : O_NOFOLLOW));
    return fd < 0 ? Folder() : Folder(fd, path);
}

QString Folder::pathOf(const QString& name) const
{
    if (name.isEmpty())
        return m_path;
    return m_path.endsWith(QLatin1Char('/')) ? m_path + name : m_path + QLatin1Char('/') + name;
}

QStringList Folder::entries() const
{
    QStringList names;
    // closedir also closes the descriptor it was given, so a duplicate is used and m_fd stays
    // open. Duplicates share one read position, hence the rewind: without it a second call would
    // start where the first ended. On failure the list is empty, just as for an empty folder.
    const int fd = isOpen() ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1;
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(dir);
    // readdir gives no dependable order.
    names.sort();
    return names;
}

Folder Folder::child(const QString& name) const
{
    if (!isOpen() || !plainName(name))
        return {};
    // Looked up from the held descriptor, so the search stays in this folder even if its path has
    // since been renamed; the path stored is only text.
    const int fd = ::openat(m_fd, native(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd < 0 ? Folder() : Folder(fd, pathOf(name));
}

Folder Folder::descend(const QString& relative) const
{
    // Starts from a duplicate, so the result owns its own descriptor and an empty relative path
    // gives a second handle on this folder. For "a/b" it opens a, then b in it; once one step
    // fails, child on the closed Folder keeps the result closed.
    const int fd = isOpen() ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1;
    Folder folder = fd < 0 ? Folder() : Folder(fd, m_path);
    for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        folder = folder.child(name);
    return folder;
}

bool FileOps::makeFolder(const QString& path)
{
    return !path.isEmpty() && ::mkdir(native(path).constData(), 0755) == 0;
}

bool FileOps::copyFile(const QString& from, const QString& to)
{
    return !from.isEmpty() && !to.isEmpty() && copyInto(from, AT_FDCWD, native(to), nullptr);
}

bool FileOps::writeFile(const QString& path, const QByteArray& bytes)
{
    return platform::writeFileAtomic(path, bytes);
}

bool FileOps::removeFile(const QString& path)
{
    struct stat info {};
    // lstat lets a symlink be removed itself, its target untouched; folders are refused.
    if (::lstat(native(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    return ::unlink(native(path).constData()) == 0;
}

bool FileOps::setPermissions(const QString& path, unsigned mode)
{
    return ::chmod(native(path).constData(), static_cast<mode_t>(mode)) == 0;
}

bool FileOps::makeFolderAt(const Folder& at, const QString& name, EntryId* made)
{
    if (!at.isOpen() || !plainName(name) || ::mkdirat(at.fd(), native(name).constData(), 0755) != 0)
        return false;
    // mkdirat returns no descriptor, so the new folder is opened to read its identity.
    const Folder folder = at.child(name);
    if (!folder.isOpen())
        return false;
    noteEntry(folder.fd(), made);
    return true;
}

bool FileOps::copyFileAt(const QString& from, const Folder& at, const QString& name, EntryId* made)
{
    return at.isOpen() && plainName(name) && !from.isEmpty() && copyInto(from, at.fd(), native(name), made);
}

bool FileOps::createFileAt(const Folder& at, const QString& name, const QByteArray& bytes, EntryId* made)
{
    if (!at.isOpen() || !plainName(name))
        return false;
    const QByteArray n = native(name);
    const int out = ::openat(at.fd(), n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    // Kept locally because the cleanup needs it even when the caller passes no `made`, which is
    // filled only on success.
    EntryId id;
    noteEntry(out, &id);
    bool ok = platform::writeAll(out, bytes.constData(), bytes.size());
    ok = ::close(out) == 0 && ok;
    if (!ok) {
        removeEntry(at, name, &id, false);
        return false;
    }
    if (made)
        *made = id;
    return true;
}

bool FileOps::appendAt(const Folder& at, const QString& name, const QByteArray& bytes)
{
    if (!at.isOpen() || !plainName(name))
        return false;
    // Without O_CREAT the file must already exist, so a journal has to be created before entries
    // are appended.
    const int out = ::openat(at.fd(), native(name).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(out, &info) == 0 && S_ISREG(info.st_mode) && platform::writeAll(out, bytes.constData(), bytes.size());
    ok = ::close(out) == 0 && ok;
    return ok;
}

bool FileOps::removeFileAt(const Folder& at, const QString& name, const EntryId* expected)
{
    return removeEntry(at, name, expected, false);
}

bool FileOps::removeFolderAt(const Folder& at, const QString& name, const EntryId* expected)
{
    return removeEntry(at, name, expected, true);
}

void FileOps::afterStep(const QString&) {}

QString folderOf(const QString& relative)
{
    // "addapp/Skin.skn" gives "addapp"; a name without a slash gives an empty folder.
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

// Without a slash lastIndexOf gives -1, so the text is taken from 0, whole.
QString nameOf(const QString& relative) { return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1); }

FileOps& fileOps()
{
    static FileOps real;
    // Chosen anew at each call, so a change by setFileOps takes effect from the next call.
    return installed ? *installed : real;
}

// Passing null brings back the built-in object.
void setFileOps(FileOps* ops) { installed = ops; }

} // namespace install
