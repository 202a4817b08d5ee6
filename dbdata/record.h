#pragma once
#include "platform/core/listitem.h"

#include <QString>
#include <span>

namespace dbdata {

// One record of a component database: its key (empty for most records) and its fields,
// field 0 the type, then one field per further list column. The record list holds the
// same items, so records pass between the list and the data file without copying.
using Record = platform::ListItem;

// Field k of a record; empty when the record has no such field (k < 0 included).
inline const QString& fieldOf(const Record& record, int k)
{
    static const QString none;
    return k < 0 || static_cast<size_t>(k) >= record.fields.size() ? none : record.fields[static_cast<size_t>(k)];
}

} // namespace dbdata
