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

} // namespace dbdata
