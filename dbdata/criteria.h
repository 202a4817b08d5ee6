#pragma once
#include "dbdata/hfe.h"
#include "dbdata/record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dbdata {

// The comparison of a numeric criterion, as its operator label shows it: the label's text
// after its last blank (">=", "<=" or "="); before the blank stands the label's prefix,
// the letter or letters of the quantity ("U", "Uz").
enum class NumericOp { AtLeast, AtMost, Equal, None };

NumericOp operatorOf(const QString& caption);
// The label's text before its operator: "Uz" of "Uz >="; the whole caption when it shows
// no operator.
QString operatorPrefix(const QString& caption);
// The operator as the label shows it: ">=" of "Uz >="; empty when it shows none.
QString operatorText(const QString& caption);
// The label showing op after prefix: "Uz" and AtMost give "Uz <=".
QString operatorCaption(const QString& prefix, NumericOp op);
// The label after a click: ">=" becomes "<=", "<=" becomes "=", "=" becomes ">=" again;
// a caption without an operator stays as it is.
QString nextOperatorCaption(const QString& caption);

// The text that stands for "no criterion" in every criterion box.
inline QString noCriterion() { return QStringLiteral("NONE"); }

// One test of a record's field.
class Criterion {
public:
    enum class Kind {
        Numeric,      // the field is a number and compares with the value as the operator says
        Text,         // the field equals the text exactly (letter case counts, no trimming)
        CurrentGain,  // the field meets the current-gain criterion
    };

    // Numbers are read with "," or "." as the decimal sign; a value that is no number
    // counts as 0, while a field that is no number (or empty) never matches. An operator
    // other than the three admits every field that is a number.
    static Criterion numeric(int field, NumericOp op, const QString& value);
    static Criterion text(int field, const QString& text);
    // Without a criterion (no confirmed dialog) nothing matches; an empty field never does.
    static Criterion currentGain(int field, std::optional<HfeCriterion> criterion);

    Kind kind() const { return m_kind; }
    int field() const { return m_field; }
    // Whether the record's field (field()) meets the criterion. A text is compared here,
    // inline: it is the test a search makes most.
    bool matches(platform::Field value) const
    {
        if (m_kind != Kind::Text)
            return matchesValue(value);
        if (!m_textInAnsi || value.size() != m_text.size())
            return false;
        const char* const a = value.bytes().data();
        const char* const b = m_text.constData();
        for (qsizetype i = 0; i < value.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // A text test of up to eight bytes as words to compare with a field's first eight bytes:
    // the text, and a mask of its bytes. False for other tests.
    bool shortText(quint64& word, quint64& mask, qsizetype& size) const;

private:
    // The tests of a number and of the current gain.
    bool matchesValue(platform::Field value) const;

    Kind m_kind = Kind::Text;
    int m_field = -1;
    NumericOp m_op = NumericOp::None;
    float m_value = 0;
    QByteArray m_text;
    bool m_textInAnsi = true;
    std::optional<HfeCriterion> m_gain;
};

// The criteria of one parameter search: a record matches when it meets every criterion,
// tested in the order they were added. Fields are named as the caller's record layout
// names them (field 0 the type); a criterion on a field the layout lacks reads an empty
// field, except polarity and Darlington, which such a layout simply does not test.
class Criteria {
public:
    explicit Criteria(QStringList fieldNames = {});

    // The position of a named field in the records; -1 when the layout has none.
    int fieldIndex(const QString& name) const;

    // A numeric criterion from its operator label and its box; "NONE" adds none.
    void addNumeric(const QString& field, const QString& operatorLabel, const QString& value);
    // An exact text (package, picture, code from a list); "NONE" adds none.
    void addText(const QString& field, const QString& text);
    // The polarity word ("npn", "n-ch" ...), always a criterion where the layout has it.
    void addPolarity(const QString& field, const QString& word);
    // "Yes" for a Darlington type, "No" otherwise, where the layout has the field.
    void addDarlington(const QString& field, bool darlington);
    void addCurrentGain(const QString& field, std::optional<HfeCriterion> criterion);
    void add(Criterion criterion);

    const std::vector<Criterion>& criteria() const { return m_criteria; }

    bool matches(const Record& record) const { return matches(record, nullptr); }
    // With reachedCurrentGain: whether a current-gain criterion was tested, that is,
    // every criterion before it was met.
    bool matches(const Record& record, bool* reachedCurrentGain) const;

private:
    // The criteria before the first that is no short text, tested at once on a line's first
    // bytes: no branch on a field's bytes until all of them are known.
    struct ShortText {
        size_t field;
        quint64 word;
        quint64 mask;
        qsizetype size;
    };
    enum class Outcome { Met, Failed, Undecided };
    Outcome matchShortTexts(const Record& record) const;

    QStringList m_names;
    std::vector<Criterion> m_criteria;
    std::vector<ShortText> m_shortTexts;
};

} // namespace dbdata
