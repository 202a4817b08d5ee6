/*
 * Loads a data file into the record list and rewrites the file from the list, carrying the file's
 * stamp from the read to the later write. A read that ends early sets a flag that is not cleared
 * here, so a later write is refused before the file is touched. The failure report takes its
 * reason from that flag and from the status of the last write.
 */
#include "dbcore/recordfile.h"

#include "appframe/failuretexts.h"
#include "dbdata/pendingread.h"
#include "platform/gui/recordlist.h"

#include <QDir>

namespace dbcore {

dbdata::ReadStatus RecordFile::read(platform::RecordListModel& list, const QString& path, bool append,
                                    dbdata::PendingRead* ahead)
{
    if (!append)
        list.clear();
    std::vector<dbdata::Record> records;
    const int fields = list.columnHeaderCount();
    dbdata::ReadStatus status = ahead ? ahead->take(path, fields, records, &m_stamp)
                                      : dbdata::readDataFile(path, fields, records, &m_stamp);
    // A record whose key the list already holds ends the read as a repeated key in the
    // file does.
    const size_t read = records.size();
    // If the list takes 5 of 8 records, 5 < 8 marks the read as stopped early.
    if (static_cast<size_t>(list.appendItems(std::move(records))) < read)
        status = dbdata::ReadStatus::StoppedEarly;
    if (status != dbdata::ReadStatus::Ok)
        m_readStoppedEarly = true;
    return status;
}

bool RecordFile::write(const platform::RecordListModel& list, const QString& path)
{
    if (m_readStoppedEarly)
        return false;
    m_lastWrite = dbdata::rewriteDataFile(list.items(), list.columnHeaderCount(), path, m_stamp);
    return m_lastWrite == dbdata::WriteStatus::Written;
}

void RecordFile::reportWriteFailure(const QString& langCode, const QString& path) const
{
    // The flag is tested first because a refused write leaves m_lastWrite at its earlier value.
    const appframe::WriteFailure why = m_readStoppedEarly ? appframe::WriteFailure::NotLoaded
                                       : m_lastWrite == dbdata::WriteStatus::ChangedOutside
                                           ? appframe::WriteFailure::ChangedOutside
                                           : appframe::WriteFailure::Failed;
    appframe::reportWriteFailure(langCode, why, QDir::toNativeSeparators(path));
}

} // namespace dbcore
