#include "platform/core/textfile.h"

#include "platform/core/cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] != '\r')
            continue;
        lines.append(QByteArray(data + start, i - start));
        if (i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(QByteArray(data + start, n - start));
    return lines;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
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
    // Read in pieces up to the first CR, so a large file is not read whole.
    QByteArray line;
    char buffer[4096];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        const QByteArrayView chunk(buffer, got);
        const qsizetype cr = chunk.indexOf('\r');
        if (cr >= 0) {
            line.append(chunk.first(cr));
            return fromAnsi(line);
        }
        line.append(chunk);
    }
    if (line.isEmpty())
        return std::nullopt;
    return fromAnsi(line);
}

bool writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flush before committing: a failed flush (disk full) must not let a short file
    // replace the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
