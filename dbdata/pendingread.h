#pragma once
#include "dbdata/datafile.h"

#include <QString>

#include <future>
#include <vector>

namespace dbdata {

// A read of a data file started ahead on a thread of its own, so that a program reads its
// file while it builds its windows. Taking it gives what readDataFile gives at that point:
// the read started ahead when it is of the same file and fields, else a read made then;
// for a list that sorts, the records read ahead come in the list's order, so the list
// need not sort them. The destructor waits for a read still running.
class PendingRead {
public:
    PendingRead() = default;
    // listSorts: the records go into a list that keeps them sorted.
    PendingRead(const QString& path, int fieldCount, bool listSorts = false);
    PendingRead(const PendingRead&) = delete;
    PendingRead& operator=(const PendingRead&) = delete;
    ~PendingRead();

    // As readDataFile(path, fieldCount, records, stamp, skippedLines, readError). The read started
    // ahead serves once, and only into an empty list (a list with records needs their keys checked).
    ReadStatus take(const QString& path, int fieldCount, std::vector<Record>& records, platform::FileStamp* stamp,
                    std::vector<qint64>* skippedLines = nullptr, int* readError = nullptr);

private:
    struct Outcome {
        ReadStatus status = ReadStatus::Ok;
        std::vector<Record> records;
        platform::FileStamp stamp;
        std::vector<qint64> skippedLines;
        int readError = 0;
    };
    QString m_path;
    int m_fieldCount = 0;
    std::future<Outcome> m_outcome;
};

} // namespace dbdata
