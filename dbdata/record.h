#pragma once
#include "platform/core/listitem.h"

#include <QString>
#include <span>

namespace dbdata {

// One record of a component database: its key (empty for most records) and its fields,
// field 0 the type, then one field per further list column. The record list holds the
// same items, so records pass between the list and the data file without copying; the
// records read from one file share its bytes (see platform::FieldList).
using Record = platform::ListItem;

// Field k of a record; empty when the record has no such field (k < 0 included). The view
// is valid while the record lives unchanged.
inline platform::Field fieldOf(const Record& record, int k)
{
    return k < 0 ? platform::Field() : record.fields.value(static_cast<size_t>(k));
}

} // namespace dbdata
