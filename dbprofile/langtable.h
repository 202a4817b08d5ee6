#pragma once
#include <QLatin1String>
#include <QString>
#include <cstddef>

namespace dbcore {

// Tables of texts in the four languages: each row starts with its code ("DE", "FR", "NL",
// "UK"), compared exactly.

// The row of a language code; nullptr for any other text.
template <class Row, std::size_t N>
const Row* textsFor(const Row (&table)[N], const QString& code)
{
    for (const Row& row : table)
        if (code == QLatin1String(row.code))
            return &row;
    return nullptr;
}

// The same over a table given by its first row and its length.
template <class Row>
const Row* textsFor(const Row* table, std::size_t n, const QString& code)
{
    for (std::size_t i = 0; i < n; ++i)
        if (code == QLatin1String(table[i].code))
            return &table[i];
    return nullptr;
}

template <class Row>
const Row& textsOrFirst(const Row* table, std::size_t n, const QString& code)
{
    const Row* row = textsFor(table, n, code);
    return row ? *row : table[0];
}

// The row of a language code, the first (German) row for any other text: for questions
// that must be asked whatever the code.
template <class Row, std::size_t N>
const Row& textsOrFirst(const Row (&table)[N], const QString& code)
{
    const Row* row = textsFor(table, code);
    return row ? *row : table[0];
}

} // namespace dbcore
