#pragma once
#include "dbdata/record.h"
#include "platform/core/filestamp.h"

#include <QString>

#include <span>
#include <vector>

namespace dbdata {

// The component data file: one record a line (written with CR LF; read up to CR LF, a lone
// CR or a lone LF), fields separated by one TAB, field 0 the key, then the record's fields
// (the type first); Windows-1252.
// Reading shapes every line to the record's number of fields (a line with fewer fields is
// padded; empty fields beyond them are dropped); writing writes every record in order with
// exactly that many fields.

enum class ReadStatus {
    Ok,            // the whole file was read (or there was no file)
    LinesSkipped,  // lines with a repeated non-empty key or a value beyond the record's
                   // fields were skipped (every other record was read), or there are no fields
    ReadError,     // the file exists but could not be read
};

// Appends the records of the file to records; a key already among them counts as repeated.
// With a stamp, also notes what the file was when read; with skippedLines, appends the
// numbers (from 1) of the lines that were skipped. Running out of memory is a read
// error that leaves records as they were. With readError, tells why a read ended in
// ReadError: the system's error number (errno), ENOMEM where memory ran short, EFBIG for a
// file too large to hold; 0 after any other read. After a whole read, leftover temporary
// copies of an interrupted rewrite beside the file are removed (not the files a rewrite kept,
// platform::keptCopies).
ReadStatus readDataFile(const QString& path, int fieldCount, std::vector<Record>& records,
                        platform::FileStamp* stamp = nullptr, std::vector<qint64>* skippedLines = nullptr,
                        int* readError = nullptr);

// Appends the records that the bytes of a data file hold, as readDataFile does. The bytes
// are read in up to the given number of pieces side by side (cut at line starts); any
// number of pieces gives the same records.
ReadStatus readRecords(QByteArrayView bytes, int fieldCount, std::vector<Record>& records, int pieces = 1,
                       std::vector<qint64>* skippedLines = nullptr);

enum class WriteStatus {
    Written,
    Failed,          // the file could not be written, or the check could not look at it
                     // (no buffer, an error opening or reading it); it is unchanged
    ChangedOutside,  // the file is no longer the one of the stamp: it was not written
    Busy,            // another program held the folder's lock past the wait: not written
    NotFlushed,      // written, and the stamp is the new file's, but its folder could not be
                     // flushed: not yet known to outlive a power loss
    OtherKept,       // written, and the stamp is the new file's, but another program's change
                     // that landed at the last moment could not be given the name back: its
                     // file is kept beside it (kept), where no clean-up removes it
    OtherInCopy,     // as OtherKept, but the other program's file could not be kept: it is
                     // under the temporary copy's name (kept), which the next whole read removes
};

// Rewrites the file from the records through a temporary file, under the folder's lock
// (afterwards the file holds all of them or is unchanged), but only while it is still the
// file this program last read or wrote (the stamp; a file that was missing may be created while it
// is still missing). The check and the rename hold the folder's lock, so of two programs
// storing on the same base at once one is refused. A written file's stamp replaces the old
// one. With kept, tells where the other program's file is after OtherKept and OtherInCopy.
WriteStatus rewriteDataFile(std::span<const Record> records, int fieldCount, const QString& path,
                            platform::FileStamp& stamp, QString* kept = nullptr);
// The same, and the records move onto the bytes written, which the stamp then holds (see
// platform::dataFileTextShared): the file's text is kept once, and the next rewrite copies
// the unchanged lines in runs and checks the file against these bytes. The records' fields
// stay as they were, written or not.
WriteStatus rewriteDataFile(std::vector<Record>& records, int fieldCount, const QString& path,
                            platform::FileStamp& stamp, QString* kept = nullptr);

// Test seam: the nth large buffer the reader asks for from now on (1: the text of the
// file, 2: the record list, then what each piece needs on its own thread) fails
// to allocate, as where memory is short. 0 restores plain allocation.
void failReadAllocation(int nth);

// Test seam: from now on every read of a data file fails to open it with this system error
// (an errno value: EACCES as for a file the user may not read, EISDIR as for a folder put
// at its name), whatever the rights of the user running the tests. 0 restores plain opens.
void failDataFileOpens(int error);

// The bytes the writer produces for the records (for tests and the benchmark).
QByteArray encodeRecords(std::span<const Record> records, int fieldCount);

} // namespace dbdata
