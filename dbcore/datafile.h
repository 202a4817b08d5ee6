#pragma once
#include "platform/core/textfile.h"

#include <QString>

namespace platform { class RecordListModel; }

namespace dbcore {

// The component data file: one record a line (written with CR LF; read up to CR LF, a lone
// CR or a lone LF), fields separated by one TAB, field 0 the key, field 1 the type, then
// one field per further list column; Windows-1252.
// Reading shapes every line to the number of list columns + 1 (a line with fewer fields is
// padded; empty fields beyond them are dropped); writing writes every record in list order
// with exactly that many fields.

enum class ReadStatus {
    Ok,            // the whole file was read (or there was no file)
    StoppedEarly,  // a repeated non-empty key, a value beyond the record's fields, or no
                   // columns: the records before that line stay
    ReadError,     // the file exists but could not be read
};

// Reads the file into the list; with a stamp, also notes what the file was when read.
ReadStatus readDataFile(platform::RecordListModel& list, const QString& path, bool append,
                        platform::FileStamp* stamp = nullptr);

// Rewrites the file from the list through a temporary file: afterwards the file holds the
// whole list or is unchanged. False on failure.
bool writeDataFile(const platform::RecordListModel& list, const QString& path);

enum class WriteStatus {
    Written,
    Failed,          // the file could not be written; it is unchanged
    ChangedOutside,  // the file is no longer the one of the stamp: it was not written
};

// Rewrites the file as writeDataFile does, but only while it is still the file this
// program last read or wrote (the stamp; a file that was missing may be created while it
// is still missing). A written file's stamp replaces the old one.
WriteStatus rewriteDataFile(const platform::RecordListModel& list, const QString& path, platform::FileStamp& stamp);

// The bytes the writer produces for the list (for tests and the benchmark).
QByteArray encodeRecords(const platform::RecordListModel& list);

} // namespace dbcore
