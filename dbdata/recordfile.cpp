/*
 * Loads a data file into a record list and rewrites it from that list, with the stamp noted by the
 * read deciding whether the rewrite may go ahead, and one incomplete read blocking every later
 * write through the same object.
 */
#include "dbdata/recordfile.h"

#include "dbdata/pendingread.h"
#include "platform/core/recordstore.h"

namespace dbdata {

ReadStatus RecordFile::read(platform::RecordStore& list, const QString& path, bool append, PendingRead* ahead)
{
    if (!append)
        list.clear();
    // Starts empty even when appending, since a read started ahead is handed over only into an
    // empty vector.
    std::vector<Record> records;
    m_skippedLines.clear();
    ReadStatus status = ahead ? ahead->take(path, m_fieldCount, records, &m_stamp, &m_skippedLines, &m_readError)
                              : readDataFile(path, m_fieldCount, records, &m_stamp, &m_skippedLines, &m_readError);
    // A record whose key the list already holds ends the read (appending to a list).
    const size_t read = records.size();
    // The list may take fewer than were read: with 10 read and 7 taken, the status becomes
    // LinesSkipped.
    if (static_cast<size_t>(list.append(std::move(records))) < read)
        status = ReadStatus::LinesSkipped;
    if (status != ReadStatus::Ok)
        m_readStoppedEarly = true;
    return status;
}

bool RecordFile::write(platform::RecordStore& list, const QString& path)
{
    if (m_readStoppedEarly)
        return false;
    m_keptCopy.clear();
    m_lastWrite = rewriteDataFile(list.itemsForRewrite(), m_fieldCount, path, m_stamp, &m_keptCopy);
    return m_lastWrite == WriteStatus::Written;
}

WriteFailure RecordFile::lastFailure() const
{
    // Tested first because a refused write leaves m_lastWrite at its earlier value, initially
    // Written.
    if (m_readStoppedEarly)
        return WriteFailure::NotLoaded;
    switch (m_lastWrite) {
    case WriteStatus::ChangedOutside:
        return WriteFailure::ChangedOutside;
    case WriteStatus::Busy:
        return WriteFailure::Busy;
    case WriteStatus::NotFlushed:
        return WriteFailure::NotFlushed;
    case WriteStatus::OtherKept:
        return WriteFailure::OtherKept;
    case WriteStatus::OtherInCopy:
        return WriteFailure::OtherInCopy;
    case WriteStatus::Written:
    case WriteStatus::Failed:
        break;
    }
    return WriteFailure::Failed;
}

} // namespace dbdata
