#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Sequential text files as the programs know them: a line ends at CR LF, at a CR alone,
// at an LF alone (files saved by editors on this platform) or at the end of the file; a
// file ending in a line end has no empty line after its last line. Writers end every line
// with CR LF. Text is Windows-1252.

// Splits bytes into lines by the rule above (undecoded).
QList<QByteArray> splitLines(const QByteArray& bytes);

// The length of the line that starts at data (up to its line end or n).
qsizetype lineLength(const char* data, qsizetype n);
// The length of the line end at data: 2 for CR LF, 1 for a lone CR or LF, 0 otherwise.
qsizetype lineEndLength(const char* data, qsizetype n);

// Opens a regular file for reading, also through a symlink; anything else (a folder, a
// FIFO, a device, a socket) is refused without being waited on. -1 when refused (errno
// EISDIR for a folder, ENXIO for the others) or not opened (errno as the system set it).
int openForReading(const QString& path);

// Reads the whole file; nullopt when it cannot be opened or read. Only a regular file is
// read (also through a symlink): a folder, FIFO, device or socket is refused at once, never
// waited on.
std::optional<QByteArray> readAll(const QString& path);

// All lines of a file, decoded; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

// The most a first line is read of a settings file (a language code, a skin number, a
// window size): a large file without a line end is not read whole.
inline constexpr qsizetype kFirstLineLimit = 4096;

// The first line of a file, at most kFirstLineLimit bytes of it; nullopt when the file
// cannot be opened or holds no line (an empty file). Only a regular file is read, as
// readAll does, so a settings file that is a FIFO or a device never stops a program.
std::optional<QString> readFirstLine(const QString& path);

// Writes every line followed by CR LF, encoded in Windows-1252, atomically.
bool writeLines(const QString& path, const QStringList& lines);

} // namespace platform
