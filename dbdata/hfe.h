#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace dbdata {

// The current-gain criterion of the parameter search and the test of one record's
// current-gain text against it, free of any window.
//
// A record's text is a number ("150"), a range of two numbers ("100-300"), a number with a
// leading "<" or ">", each possibly followed by blanks, or empty. Numbers are read with
// "," or "." as the decimal sign whatever the regional settings and compared in single
// precision. Every test starts afresh: nothing of an earlier record is carried over, and a
// text or a range part that is not a number never matches a numeric criterion.

enum class HfeComparison { AtLeast, AtMost, Equal, Range };

// A criterion as the dialog leaves it: the criterion text and, for a range, the two bound
// boxes. The comparison is told from the text alone.
struct HfeCriterion {
    HfeComparison comparison = HfeComparison::Equal;
    QString text;                 // the criterion text, e.g. ">100", "<50", "100", "100-200"
    std::optional<float> n;       // the number of ">n" and "<n"
    std::optional<float> lo, hi;  // the range bounds, read from their boxes

    static HfeCriterion parse(const QString& text, const QString& minText = {}, const QString& maxText = {});
};

// The criterion text built from the dialog's input: ">" or "<" before the number, the two
// bounds joined by "-", or the number alone.
QString buildHfeCriterion(HfeComparison comparison, const QString& number, const QString& minText,
                          const QString& maxText);

// The caption of the criterion check box for a criterion: "ß-hfe: " and the criterion
// while it has fewer than 9 characters, the criterion alone from 9 on.
QString hfeCheckCaption(const QString& criterion);
// The caption without a criterion.
QString hfeCheckCaption();

// The two parts of a range text, split at its last "-" that is neither the first nor the
// last character; the upper part has at most 20 characters. nullopt when there is no such
// dash.
struct HfeRangeParts {
    QString min, max;
};
std::optional<HfeRangeParts> splitHfeRange(const QString& text);

// The outcome of one test: whether it matched, the record text as far as it was trimmed,
// and the range parts when the test read them.
struct HfeTestResult {
    bool match = false;
    QString trimmed;
    std::optional<HfeRangeParts> parts;
};

HfeTestResult testHfe(const HfeCriterion& criterion, const QString& recordText);
inline bool hfeMatches(const HfeCriterion& criterion, const QString& recordText)
{
    return testHfe(criterion, recordText).match;
}
// The same test on the text as the data file holds it (Windows-1252 bytes, see cp1252.h):
// the outcome testHfe gives for the decoded text, found without decoding or copying it.
// For the parameter search, which tests every record.
bool hfeMatches(const HfeCriterion& criterion, QByteArrayView ansiText);

// Key filters: the dialog's number boxes take digits only; the record's current-gain box
// also "-", "<" and ">". Backspace passes, and so does Enter, which goes on to the
// window's default button. A dropped key becomes 0.
void filterHfeNumberKey(int& keyAscii);
void filterHfeRecordKey(int& keyAscii);

} // namespace dbdata
