#include "platform/core/textfile.h"

#include "platform/core/cp1252.h"
#include "platform/core/largepages.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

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

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A regular file is read into one buffer of its size (a large one backed by large
    // pages); what it holds beyond that size, if it grew meanwhile, is read on.
    const qint64 size = file.size();
    if (size <= 0 || size >= std::numeric_limits<qsizetype>::max() / 2) {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    adviseLargePages(bytes.data(), static_cast<size_t>(bytes.size()));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<qsizetype>(n);
    }
    bytes.truncate(got);
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes += rest;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    char buffer[kFirstLineLimit];
    const qint64 got = file.read(buffer, sizeof buffer);
    if (got <= 0)
        return std::nullopt;
    return fromAnsi(QByteArrayView(buffer, lineLength(buffer, got)));
}

namespace {

SaveFiles* g_saveFiles = nullptr;

} // namespace

void setSaveFiles(SaveFiles* files) { g_saveFiles = files; }

bool writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    const std::unique_ptr<QSaveFile> file = g_saveFiles ? g_saveFiles->make(path) : std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    // Flush before committing: a failed flush (disk full) must not let a short file
    // replace the old one.
    if (file->write(bytes) != bytes.size() || !file->flush() || file->error() != QFileDevice::NoError) {
        file->cancelWriting();
        return false;
    }
    return file->commit();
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

namespace {

// A fingerprint of the bytes, 128 bits from two fixed seeds: the stamp lives only while
// the program runs and guards against accidental changes of the same size and time, so a
// fast hash serves; a cryptographic one is a large share of reading a large file.
QByteArray hashOf(const QByteArray& bytes)
{
    const size_t parts[2] = {qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0x9e3779b9u),
                             qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0x85ebca6bu)};
    return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts);
}

} // namespace

FileStamp stampFile(const QString& path, const QByteArray& bytes)
{
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    stamp.hash = hashOf(bytes);
    return stamp;
}

bool fileMatchesStamp(const QString& path, const FileStamp& stamp)
{
    const QFileInfo info(path);
    if (!info.exists())
        return !stamp.exists;
    if (!stamp.exists || info.size() != stamp.size || info.lastModified() != stamp.modified)
        return false;
    const std::optional<QByteArray> bytes = readAll(path);
    return bytes && hashOf(*bytes) == stamp.hash;
}

} // namespace platform
