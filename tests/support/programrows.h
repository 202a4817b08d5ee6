#pragma once
// The programs of the build (programlist.h, written by the build from the programs' folders)
// that a test's table of programs lacks: a test that covers every program names them.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace testsupport {

// The names of `built` that no row of `rows` (each with its program's `name`) carries.
template <class Built, class Rows>
QStringList programsWithoutARow(const Built& built, const Rows& rows)
{
    QStringList missing;
    for (const char* name : built) {
        if (std::none_of(std::begin(rows), std::end(rows), [&](const auto& row) { return qstrcmp(row.name, name) == 0; }))
            missing << QString::fromLatin1(name);
    }
    return missing;
}

} // namespace testsupport
