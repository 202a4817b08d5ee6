#pragma once
// What a record list shows above its columns.
#include "platform/gui/recordlist.h"

#include <QStringList>

namespace testsupport {

// The header texts of a record list's columns in column order, as its view shows them.
inline QStringList columnHeaders(const platform::RecordListModel& records)
{
    QStringList out;
    for (int k = 0; k < records.columnHeaderCount(); ++k)
        out << records.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

} // namespace testsupport
