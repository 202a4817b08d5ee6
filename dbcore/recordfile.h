#pragma once
#include "dbdata/datafile.h"
#include "platform/core/textfile.h"

#include <QString>

namespace dbdata {
class PendingRead;
}
namespace platform {
class RecordListModel;
}

namespace dbcore {

// The data file behind a program's record list: read into the list, rewritten from it only
// while the file is still the one this run last read or wrote, and never after a read that
// stopped early (the file then holds records the list lacks).
class RecordFile {
public:
    // Reads the file into the list, after the records it holds when append; with a read
    // started ahead, from that read when it read this file.
    dbdata::ReadStatus read(platform::RecordListModel& list, const QString& path, bool append,
                            dbdata::PendingRead* ahead = nullptr);
    // Rewrites the file from the list; false when refused or failed.
    bool write(const platform::RecordListModel& list, const QString& path);
    // False after a read that stopped early.
    bool writable() const { return !m_readStoppedEarly; }
    // Tells the user, in the language of the code, why the last write did not happen.
    void reportWriteFailure(const QString& langCode, const QString& path) const;

private:
    bool m_readStoppedEarly = false;
    platform::FileStamp m_stamp;
    dbdata::WriteStatus m_lastWrite = dbdata::WriteStatus::Written;
};

} // namespace dbcore
