#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>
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

// Reads the whole file; nullopt when it cannot be opened or read.
std::optional<QByteArray> readAll(const QString& path);

// All lines of a file, decoded; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

// The most a first line is read of a settings file (a language code, a skin number, a
// window size): a large file without a line end is not read whole.
inline constexpr qsizetype kFirstLineLimit = 4096;

// The first line of a file, at most kFirstLineLimit bytes of it; nullopt when the file
// cannot be opened or holds no line (an empty file).
std::optional<QString> readFirstLine(const QString& path);

// Replaces the file with the given bytes through a temporary file: the file is either
// complete or unchanged. False on any failure.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

// Writes every line followed by CR LF, encoded in Windows-1252, atomically.
bool writeLines(const QString& path, const QStringList& lines);

// Where writeFileAtomic writes: a QSaveFile on the path. Tests put in files that fail as
// a device would (a full disk, a failing commit), whatever the rights of the user.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual std::unique_ptr<QSaveFile> make(const QString& path) = 0;
};
void setSaveFiles(SaveFiles* files);   // nullptr restores plain QSaveFiles; not owned

// What a file was when a program last read or wrote it: its size, modification time and a
// hash of its bytes; `exists` is false for a missing file.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;
};

// The stamp of a file whose bytes were just read or written; a missing file gives a stamp
// with `exists` false.
FileStamp stampFile(const QString& path, const QByteArray& bytes);
// True when the file is still the one of the stamp: missing as it was, or of the same
// size, modification time and bytes.
bool fileMatchesStamp(const QString& path, const FileStamp& stamp);

} // namespace platform
