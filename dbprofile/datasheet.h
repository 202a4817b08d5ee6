#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace dbprofile {

// What a datasheet shows of a record: the texts as the main window holds them.
struct DatasheetValues {
    QString type;            // the shown record's type
    QString windowCaption;   // the main window's caption in the current language
    QString polarityLabel;   // "Polarität:" and its translations
    QString darlingtonLabel; // "Darlington"
    QString caseLabel;       // "Gehäuse:" and its translations
    QString pol;
    QString dar;
    QString u;
    QString i;
    QString p;
    QString hfe;
    QString gehaeuse;
    QString equivalents;
    bool withPolarity = true;      // the program has a polarity field
    bool withDarlington = true;    // the program has a Darlington field
    bool withHfe = true;           // the program has a current-gain field
    bool withEquivalents = true;   // the program has an equivalent-types field
    bool hfeLikeUnits = false;     // "ßhfe:" alone when the value is empty
    // A program's own field lines (HTML, made by datasheetFieldLine) in place of the
    // transistor lines between the heading and the equivalent types.
    std::optional<QStringList> fieldLines;
};

// A field line: the label, the value and, after a non-empty value, a blank and the unit;
// then "<br>". Label and value are escaped.
QString datasheetFieldLine(const QString& label, const QString& value, const QString& unit);

// HTML text: "&", "<", ">" and '"' written as entities.
QString htmlEscape(const QString& text);

// The frame every datasheet shares: the opening lines up to the heading (the type, escaped,
// as title and heading), and the closing lines from the rule before the production line
// with its date (escaped).
QStringList datasheetOpening(const QString& type);
QStringList datasheetClosing(const QString& date);
// The production line alone, for a datasheet that closes its own way.
QString datasheetProducedLine(const QString& date);

// A value line of a datasheet: "U: 45 V<br>", or "U:<br>" for an empty value; the value
// and its unit escaped.
QString unitLine(const char* name, const QString& value, const char* unit);

// The lines of a record's datasheet for a language code, with the picture's path and the
// date text. Every value and the path are escaped; the markup is fixed. An empty path (a
// program without pictures) leaves out the picture and the rule below it. The line of
// equivalent types appears only for "DE", "FR", "NL" and "UK", and only in a program with
// an equivalent-types field.
QStringList datasheetLines(const DatasheetValues& values, const QString& langCode,
                           const QString& picturePath, const QString& date);

// The datasheet's text: every line ended by CR LF.
QString datasheetHtml(const DatasheetValues& values, const QString& langCode,
                      const QString& picturePath, const QString& date);

// The name the save dialog starts with: the type, or nothing when it holds a character
// a file name cannot have.
QString datasheetDefaultName(const QString& type);

// The question before an existing file is replaced, for a language code; German for any
// other code. A program that words the question's second line otherwise gives its own
// lines (DE, FR, NL, UK; null: the shared line).
void replaceFileQuestion(const QString& langCode, QString& text, QString& title,
                         const std::array<const char*, 4>& ownSecondLines = {});

} // namespace dbprofile
