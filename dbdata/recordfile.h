#pragma once
#include "dbdata/datafile.h"
#include "platform/core/filestamp.h"

#include <QString>

namespace platform {
class RecordStore;
}

namespace dbdata {

class PendingRead;

// Why a data file was not rewritten.
enum class WriteFailure {
    Failed,          // the write itself failed, or the check could not look at the file; the
                     // file is unchanged
    NotLoaded,       // the start-up read skipped lines or stopped early, so the file is kept as it is
    ChangedOutside,  // the file on disk is no longer the one this run read or wrote
    Busy,            // another program was storing the file and held it past the wait
    NotFlushed,      // the file was written, but is not yet known to be safe on the disk
    OtherKept,       // the file was written, but another program's change that landed at the
                     // last moment could not be put back: its file is kept beside it (keptCopy)
    OtherInCopy,     // as OtherKept, but the other program's file is only under a temporary
                     // copy's name (keptCopy), which the next whole read removes
};

// The data file behind a program's record list: read into the list, rewritten from it only
// while the file is still the one this run last read or wrote, and never after a read that
// stopped early (the file then holds records the list lacks). Each record has the record
// layout's number of fields, whatever columns the list shows.
class RecordFile {
public:
    explicit RecordFile(int fieldCount) : m_fieldCount(fieldCount) {}

    // Reads the file into the list, after the records it holds when append; with a read
    // started ahead, from that read when it read this file.
    ReadStatus read(platform::RecordStore& list, const QString& path, bool append, PendingRead* ahead = nullptr);
    // Rewrites the file from the list; false when refused or failed, and when written but
    // not known to be safe on the disk or with another program's file kept beside it
    // (lastFailure tells which). The list's items may
    // move onto the bytes written (their fields unchanged).
    bool write(platform::RecordStore& list, const QString& path);
    // False after a read that skipped lines or stopped early.
    bool writable() const { return !m_readStoppedEarly; }
    // The numbers (from 1) of the lines the last read skipped.
    const std::vector<qint64>& skippedLines() const { return m_skippedLines; }
    // Why the last read could not read the file: the system's error number (errno), or 0.
    int readError() const { return m_readError; }
    // Why the last write did not happen, or was not known to be safe.
    WriteFailure lastFailure() const;
    // Where the other program's file is after a write that ended in OtherKept or OtherInCopy.
    const QString& keptCopy() const { return m_keptCopy; }

private:
    int m_fieldCount;
    bool m_readStoppedEarly = false;
    std::vector<qint64> m_skippedLines;
    int m_readError = 0;
    platform::FileStamp m_stamp;
    WriteStatus m_lastWrite = WriteStatus::Written;
    QString m_keptCopy;
};

} // namespace dbdata
