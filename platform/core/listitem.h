#pragma once
#include <QString>
#include <vector>

namespace platform {

// One item of the record list: its key, its text (column 1) and its sub-items
// (columns 2 and on). fields[0] is the text, fields[k] sub-item k; a sub-item never set
// reads as empty.
struct ListItem {
    QString key;
    std::vector<QString> fields;
};

} // namespace platform
