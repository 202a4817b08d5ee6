#pragma once
#include "platform/core/listitem.h"

#include <QString>
#include <QStringList>
#include <span>

namespace ic {

// One record of the IC database as the record list holds it: the key, and the fields
// type, package, description, pin assignment and quantity. Line breaks of the description
// and the pin assignment are stored as "|", so a record is one line of the data file.
using IcRecord = platform::ListItem;

enum IcField : int { kType = 0, kPackage = 1, kDescription = 2, kPinout = 3, kQuantity = 4 };
// The record list's columns; the data file has one field more (the key).
inline constexpr int kColumnCount = 5;
// What a record without package drawing holds as its package.
inline const QString kNoPackage = QStringLiteral("(NONE)");
// The most characters the type box takes.
inline constexpr int kTypeLimit = 15;

// The text a stored description or pin assignment shows: one final "|" dropped, every
// other "|" a line break (CR LF).
QString decodeNote(const QString& stored);
// The stored form of a box's text: each line break (LF, CR LF or a lone CR) becomes one
// "|", a TAB a blank; every other character stays.
QString encodeNote(const QString& text);

// The first record, in list order, whose type begins with the prefix, letter case
// ignored (one character to one, as the platform's upper case maps them); -1 when none.
// An empty prefix gives the first record.
int prefixRow(std::span<const IcRecord> records, const QString& prefix);

// What the type box keeps of a text after a change: while the text before the caret is no
// type's beginning, the character before the caret goes (the text after the caret stays),
// until the text matches a type or is empty. Also for pasted text; one loop, however long
// the text.
struct PrefixOutcome {
    QString text;
    int caret = 0;
    int row = -1;     // the record the kept text selects, -1 when none
};
PrefixOutcome keepPrefix(std::span<const IcRecord> records, const QString& text, int caret);

// The search window's modes and the field each tests.
enum class SearchMode { Description, Type, Package, Pinout };
int searchField(SearchMode mode);
// True when the upper-cased term occurs in the upper-cased field (as the list holds it),
// the term encoded once for a whole search. An empty term occurs in every non-empty field
// and in no empty one.
bool searchMatches(platform::Field field, const platform::AnsiTerm& term);

// The type filter: characters the type box refuses; a refused key gives 0.
void typeKeyFilter(int& keyAscii);
// The description and pin boxes: "|" refused, "\" becomes "±".
void noteKeyFilter(int& keyAscii);
// The search window's term box: "*" and "%" refused, "\" becomes "±".
void searchKeyFilter(int& keyAscii);
// The type box of the main window: "|" refused.
void jumpKeyFilter(int& keyAscii);

// What the entry boxes store, whatever reached them (typed, pasted or dropped): the type
// without the characters the type box refuses, TAB, CR
// and LF as blanks; the quantity as its digits only, "0" when none.
QString storedType(const QString& text);
QString storedQuantity(const QString& text);

// True for a package file name (without its ending) that a record can hold and the
// search can use: storable in Windows-1252, no TAB, CR, LF or "|", at least one character.
bool usablePackageName(const QString& name);
// The package names of a folder's files: each file name without its last four characters
// ("DIP8.bmp" gives "DIP8"); names shorter than five characters and names no record
// could hold are left out. With bitmapsOnly, only files ending ".bmp" (any case).
QStringList packageNames(const QString& folder, bool bitmapsOnly);

// The file of a package drawing in the Case folder; empty when the name could lead
// outside it.
QString packagePicturePath(const QString& caseFolder, const QString& package);

} // namespace ic
