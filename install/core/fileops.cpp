#include "install/core/fileops.h"

#include "platform/core/textfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

namespace {

FileOps* installed = nullptr;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

} // namespace

bool FileOps::makeFolder(const QString& path)
{
    return !path.isEmpty() && ::mkdir(native(path).constData(), 0755) == 0;
}

bool FileOps::copyFile(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    const int in = ::open(native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    const mode_t mode = (info.st_mode & 0777) | S_IWUSR | S_IRUSR;
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    ok = ::fchmod(out, mode) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        ::unlink(native(to).constData());
    return ok;
}

bool FileOps::writeFile(const QString& path, const QByteArray& bytes)
{
    return platform::writeFileAtomic(path, bytes);
}

bool FileOps::removeFile(const QString& path)
{
    struct stat info {};
    if (::lstat(native(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    return ::unlink(native(path).constData()) == 0;
}

bool FileOps::removeFolder(const QString& path)
{
    struct stat info {};
    if (::lstat(native(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return ::rmdir(native(path).constData()) == 0;
}

bool FileOps::setPermissions(const QString& path, unsigned mode)
{
    return ::chmod(native(path).constData(), static_cast<mode_t>(mode)) == 0;
}

FileOps& fileOps()
{
    static FileOps real;
    return installed ? *installed : real;
}

void setFileOps(FileOps* ops) { installed = ops; }

} // namespace install
