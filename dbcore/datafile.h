#pragma once
#include <QString>

namespace platform { class RecordListModel; }

namespace dbcore {

// The component data file: one record a line (CR LF), fields separated by one TAB, field
// 0 the key, field 1 the type, then one field per further list column; Windows-1252.
// Reading shapes every line to the number of list columns + 1; writing writes every
// record in list order with exactly that many fields.

enum class ReadStatus {
    Ok,            // the whole file was read (or there was no file)
    StoppedEarly,  // a repeated non-empty key, or no columns: the records before stay
    ReadError,     // the file exists but could not be read
};

ReadStatus readDataFile(platform::RecordListModel& list, const QString& path, bool append);

// Rewrites the file from the list through a temporary file: afterwards the file holds the
// whole list or is unchanged. False on failure.
bool writeDataFile(const platform::RecordListModel& list, const QString& path);

// The bytes the writer produces for the list (for tests and the benchmark).
QByteArray encodeRecords(const platform::RecordListModel& list);

} // namespace dbcore
