#include "dbdata/pendingread.h"

#include "platform/core/recordstore.h"

#include <new>
#include <system_error>

namespace dbdata {

PendingRead::PendingRead(const QString& path, int fieldCount, bool listSorts) : m_path(path), m_fieldCount(fieldCount)
{
    // Without a thread to spare, the file is read when it is taken.
    try {
        m_outcome = std::async(std::launch::async, [path, fieldCount, listSorts] {
            Outcome o;
            o.status = readDataFile(path, fieldCount, o.records, &o.stamp, &o.skippedLines, &o.readError);
            // Where memory is short for sorting here, the list sorts them (or fails) as
            // without a read ahead.
            if (listSorts) {
                try {
                    platform::sortLikeList(o.records);
                } catch (const std::bad_alloc&) {
                }
            }
            return o;
        });
    } catch (const std::system_error&) {
    }
}

PendingRead::~PendingRead()
{
    if (m_outcome.valid())
        m_outcome.wait();
}

ReadStatus PendingRead::take(const QString& path, int fieldCount, std::vector<Record>& records,
                             platform::FileStamp* stamp, std::vector<qint64>* skippedLines, int* readError)
{
    if (m_outcome.valid()) {
        Outcome o = m_outcome.get();
        if (path == m_path && fieldCount == m_fieldCount && records.empty()) {
            records = std::move(o.records);
            if (stamp)
                *stamp = std::move(o.stamp);
            if (skippedLines)
                skippedLines->insert(skippedLines->end(), o.skippedLines.begin(), o.skippedLines.end());
            if (readError)
                *readError = o.readError;
            return o.status;
        }
    }
    return readDataFile(path, fieldCount, records, stamp, skippedLines, readError);
}

} // namespace dbdata
