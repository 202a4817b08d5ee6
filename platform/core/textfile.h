#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Sequential text files as the programs know them: a line ends at CR LF, at a CR alone
// or at the end of the file; an LF alone stays part of the line; a file ending in CR LF
// has no empty line after its last line. Text is Windows-1252.

// Splits bytes into lines by the rule above (undecoded).
QList<QByteArray> splitLines(const QByteArray& bytes);

// Reads the whole file; nullopt when it cannot be opened or read.
std::optional<QByteArray> readAll(const QString& path);

// All lines of a file, decoded; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

// The first line of a file; nullopt when the file cannot be opened or holds no line
// (an empty file).
std::optional<QString> readFirstLine(const QString& path);

// Replaces the file with the given bytes through a temporary file: the file is either
// complete or unchanged. False on any failure.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

// Writes every line followed by CR LF, encoded in Windows-1252, atomically.
bool writeLines(const QString& path, const QStringList& lines);

} // namespace platform
