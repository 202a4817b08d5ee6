#include "platform/core/textfile.h"

#include "platform/core/cp1252.h"
#include "platform/core/fileio.h"
#include "platform/core/largepages.h"
#include "platform/core/safereplace.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

qsizetype lineLength(const char* data, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && data[i] != '\r' && data[i] != '\n')
        ++i;
    return i;
}

qsizetype lineEndLength(const char* data, qsizetype n)
{
    if (n <= 0)
        return 0;
    if (data[0] == '\n')
        return 1;
    if (data[0] != '\r')
        return 0;
    return n > 1 && data[1] == '\n' ? 2 : 1;
}

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        const qsizetype length = lineLength(data + start, n - start);
        lines.append(QByteArray(data + start, length));
        start += length;
        start += lineEndLength(data + start, n - start);
    }
    return lines;
}

namespace {

// -1 with errno telling why what stands at the name is no regular file.
int refused(const struct stat& info)
{
    errno = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    return -1;
}

} // namespace

// A FIFO is opened without blocking and refused once it shows what it is.
int openForReading(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (name.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    if (::stat(name.constData(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode))
        return refused(info);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The name may have changed between the look and the open.
    const bool looked = ::fstat(fd, &info) == 0;
    if (!looked || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        if (looked)
            return refused(info);
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readAll(const QString& path)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size >= std::numeric_limits<qsizetype>::max() / 4)
        return std::nullopt;
    // A regular file is read into one buffer of its size (a large one backed by large
    // pages), and one byte more, which tells that it ended there; what it holds beyond that
    // size, if it grew meanwhile, is read on into a buffer twice as large each time.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    adviseLargePages(bytes.data(), static_cast<size_t>(bytes.size()));
    qsizetype got = 0;
    for (;;) {
        const qint64 n = readFull(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        got += static_cast<qsizetype>(n);
        if (got < bytes.size())
            break;
        if (bytes.size() >= std::numeric_limits<qsizetype>::max() / 4)
            return std::nullopt;
        bytes.resize(bytes.size() * 2);
    }
    bytes.truncate(got);
    return bytes;
}

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes)
        return std::nullopt;
    QStringList lines;
    const QList<QByteArray> raw = splitLines(*bytes);
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(fromAnsi(line));
    return lines;
}

std::optional<QString> readFirstLine(const QString& path)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return std::nullopt;
    char buffer[kFirstLineLimit];
    const qint64 got = readFull(fd, buffer, qint64(sizeof buffer));
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    return fromAnsi(QByteArrayView(buffer, lineLength(buffer, got)));
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    bytes.reserve(total);
    for (const QString& line : lines) {
        appendAnsi(bytes, line);
        bytes.append("\r\n", 2);
    }
    return writeFileAtomic(path, bytes);
}

} // namespace platform
