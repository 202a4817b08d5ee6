#pragma once
#include <QLatin1String>
#include <QString>
#include <iterator>

namespace dbprofile {

// Tables of texts in the four languages (a plain array or a LanguageTable): each row
// starts with its code ("DE", "FR", "NL", "UK"), compared exactly.

// The row of a language code; nullptr for any other text.
template <class Table>
auto textsFor(const Table& table, const QString& code) -> decltype(&*std::begin(table))
{
    for (const auto& row : table)
        if (code == QLatin1String(row.code))
            return &row;
    return nullptr;
}

// The row of a language code, the first (German) row for any other text: for questions
// that must be asked whatever the code.
template <class Table>
auto textsOrFirst(const Table& table, const QString& code) -> decltype(*std::begin(table))
{
    const auto* row = textsFor(table, code);
    return row ? *row : *std::begin(table);
}

} // namespace dbprofile
