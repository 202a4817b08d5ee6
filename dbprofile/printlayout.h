#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace dbprofile {

// The texts of the printouts in one language. Every field label of these shared texts is
// 25 characters long (five blanks, the words, dots or blanks, one blank), so that in the
// fixed-pitch print font every value starts in column 26. Texts are UTF-8.
struct PrintTexts {
    const char* code;            // "DE", "FR", "NL", "UK"
    const char* listTitle;       // hit list: title line, four leading blanks
    const char* optionsHeading;  // hit list: heading of the search options
    const char* typeLabel;       // hit list: component-type label
    const char* typeText;        // hit list: the program's kind of component
    const char* polarity;        // nullptr: the program has no polarity field
    const char* voltage;
    const char* current;
    const char* power;
    const char* caseLabel;
    const char* picture;
    const char* hfe;             // nullptr: the program has no current-gain field
    const char* darlington;      // nullptr: the program has no Darlington field
    const char* equivalents;     // record print only
    const char* quantity;        // record print only
    const char* date;            // six blanks, the word and its colon, one blank
};

// One line of a printout: its text and the size and weight of the print font for it.
struct PrintLine {
    QString text;
    double points = 10;
    bool bold = false;
    bool operator==(const PrintLine&) const = default;
};

// A value with its unit after a blank (the value alone for no unit, nullptr or ""), or
// nothing when there is no value.
QString withUnit(const QString& value, const char* unit);

// "       <title>, v:<major>.<minor>.<revision>"
QString versionLine(const QString& appTitle, int major, int minor, int revision);

// The options of the last parameter search as the hit-list print shows them.
struct SearchOptions {
    QString polarity, voltage, current, power, caseName, picture, hfe, darlington;
};

// The hit-list printout: title, version, the search options, one line per hit (five
// blanks before it) and the date line. No page breaks of its own.
QList<PrintLine> hitListLines(const PrintTexts& t, const QString& version, const SearchOptions& options,
                              const QStringList& hits, const QString& date);

// The values of the shown record exactly as the detail area holds them.
struct RecordValues {
    QString type, polarity, voltage, current, power, caseName, picture, hfe, darlington, equivalents, quantity;
};

// A field line of a printout: its label and the value that follows it directly.
struct LabelledValue {
    QString label;
    QString value;
};

// The hit-list printout with the option lines given field by field (between the kind line
// and the hits).
QList<PrintLine> fieldHitListLines(const PrintTexts& t, const QString& version, const QList<LabelledValue>& options,
                              const QStringList& hits, const QString& date);

// The record printout with the field lines given (between the version and the date).
QList<PrintLine> fieldRecordLines(const PrintTexts& t, const QString& version, const QString& type,
                             const QList<LabelledValue>& fields, bool withPicture, const QString& date);

// The record printout. With a picture the title is preceded by seven empty lines (the
// picture step writes one more before them), without it by two. Voltage, current and
// power get their unit only when they are not empty; values are neither trimmed nor cut.
QList<PrintLine> recordLines(const PrintTexts& t, const QString& version, const RecordValues& record,
                             bool withPicture, const QString& date);

// Where the record's picture goes, in twips from the printable origin.
inline constexpr double kPicturePrintX = 600;
inline constexpr double kPicturePrintY = 300;

// The print font of the printouts.
QString printFontName();

} // namespace dbprofile
