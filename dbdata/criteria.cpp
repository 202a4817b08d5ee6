/*
 * Turns the labels and boxes of a parameter search into tests, and runs them on records. The
 * caption functions read or change the operator at the end of a label. Criteria resolves field
 * names to positions as criteria are added, so matching works by index alone. Leading criteria
 * that are short texts are also kept as words and masks. A match tries those first in one pass
 * over the line, then tests the remaining criteria one by one until one fails.
 */
#include "dbdata/criteria.h"

#include "platform/core/regional.h"

#include <cstring>
#include <span>


namespace dbdata {

namespace {

// The operator of a caption: its text after the last blank, with text before the blank.
QStringView textAfterLastBlank(const QString& caption)
{
    const qsizetype blank = caption.lastIndexOf(QLatin1Char(' '));
    // A blank at position 0 has no prefix before it, so " >=" yields no operator, just as a
    // caption without a blank does.
    return blank >= 1 ? QStringView(caption).sliced(blank + 1) : QStringView();
}

const char* operatorSymbol(NumericOp op)
{
    switch (op) {
    case NumericOp::AtLeast: return ">=";
    case NumericOp::AtMost: return "<=";
    case NumericOp::Equal: return "=";
    case NumericOp::None: break;
    }
    return "";
}

} // namespace

NumericOp operatorOf(const QString& caption)
{
    const QStringView op = textAfterLastBlank(caption);
    if (op == QLatin1String(">="))
        return NumericOp::AtLeast;
    if (op == QLatin1String("<="))
        return NumericOp::AtMost;
    if (op == QLatin1String("="))
        return NumericOp::Equal;
    return NumericOp::None;
}

QString operatorPrefix(const QString& caption)
{
    if (operatorOf(caption) == NumericOp::None)
        return caption;
    // An operator was found, so a blank exists at position 1 or later: "Uz >=" has it at 2, and
    // left(2) gives "Uz".
    return caption.left(caption.lastIndexOf(QLatin1Char(' ')));
}

QString operatorText(const QString& caption)
{
    return operatorOf(caption) == NumericOp::None ? QString() : textAfterLastBlank(caption).toString();
}

QString operatorCaption(const QString& prefix, NumericOp op)
{
    // NumericOp::None has an empty symbol, so the result is then the prefix with a trailing blank,
    // which operatorOf reads as None again.
    return prefix + QLatin1Char(' ') + QLatin1String(operatorSymbol(op));
}

QString nextOperatorCaption(const QString& caption)
{
    switch (operatorOf(caption)) {
    case NumericOp::AtLeast: return operatorCaption(operatorPrefix(caption), NumericOp::AtMost);
    case NumericOp::AtMost: return operatorCaption(operatorPrefix(caption), NumericOp::Equal);
    case NumericOp::Equal: return operatorCaption(operatorPrefix(caption), NumericOp::AtLeast);
    case NumericOp::None: break;
    }
    return caption;
}

Criterion Criterion::numeric(int field, NumericOp op, const QString& value)
{
    Criterion c;
    c.m_kind = Kind::Numeric;
    c.m_field = field;
    c.m_op = op;
    c.m_value = platform::parseDataSingle(value).value_or(0.0f);
    return c;
}

Criterion Criterion::text(int field, const QString& text)
{
    Criterion c;
    c.m_kind = Kind::Text;
    c.m_field = field;
    // Fields are compared in the data file's code page; a text it cannot hold equals none.
    c.m_text = platform::toAnsi(text);
    // The round trip shows whether the conversion lost a character. If it did, the changed bytes
    // must not match a field that happens to hold them.
    c.m_textInAnsi = platform::fromAnsi(c.m_text) == text;
    return c;
}

Criterion Criterion::currentGain(int field, std::optional<HfeCriterion> criterion)
{
    Criterion c;
    c.m_kind = Kind::CurrentGain;
    c.m_field = field;
    c.m_gain = std::move(criterion);
    return c;
}

bool Criterion::matchesValue(platform::Field value) const
{
    if (m_kind == Kind::CurrentGain)
        return m_gain && !value.isEmpty() && hfeMatches(*m_gain, value.bytes());
    const std::optional<float> v = platform::parseDataSingle(value.bytes());
    if (!v)
        return false;
    switch (m_op) {
    case NumericOp::AtLeast: return *v >= m_value;
    case NumericOp::AtMost: return *v <= m_value;
    case NumericOp::Equal: return *v == m_value;
    // Without an operator the number is not compared; the parse above has already turned away
    // fields that hold none.
    case NumericOp::None: break;
    }
    return true;
}

bool Criterion::shortText(quint64& word, quint64& mask, qsizetype& size) const
{
    // The text must fit one 64-bit word, and a negative field has no place in the line. Tests
    // refused here go through matches() instead.
    if (m_kind != Kind::Text || !m_textInAnsi || m_field < 0 || m_text.size() > 8)
        return false;
    size = m_text.size();
    word = 0;
    // Copying bytes gives the word the same layout in memory as a field loaded the same way,
    // whatever the byte order. For "npn" the first three bytes of word and mask are set; the rest
    // stay 0.
    std::memcpy(&word, m_text.constData(), static_cast<size_t>(size));
    mask = 0;
    std::memset(&mask, 0xFF, static_cast<size_t>(size));
    return true;
}

Criteria::Criteria(QStringList fieldNames) : m_names(std::move(fieldNames)) {}

int Criteria::fieldIndex(const QString& name) const { return static_cast<int>(m_names.indexOf(name)); }

void Criteria::addNumeric(const QString& field, const QString& operatorLabel, const QString& value)
{
    if (value != noCriterion())
        add(Criterion::numeric(fieldIndex(field), operatorOf(operatorLabel), value));
}

void Criteria::addText(const QString& field, const QString& text)
{
    // A field the layout lacks is still added, with index -1, unlike in addPolarity and
    // addDarlington, which leave such a criterion out.
    if (text != noCriterion())
        add(Criterion::text(fieldIndex(field), text));
}

void Criteria::addPolarity(const QString& field, const QString& word)
{
    if (const int k = fieldIndex(field); k >= 0)
        add(Criterion::text(k, word));
}

void Criteria::addDarlington(const QString& field, bool darlington)
{
    if (const int k = fieldIndex(field); k >= 0)
        add(Criterion::text(k, darlington ? QStringLiteral("Yes") : QStringLiteral("No")));
}

void Criteria::addCurrentGain(const QString& field, std::optional<HfeCriterion> criterion)
{
    // An absent criterion is added too, so the search then matches nothing instead of ignoring the
    // current gain.
    add(Criterion::currentGain(fieldIndex(field), std::move(criterion)));
}

void Criteria::add(Criterion criterion)
{
    ShortText t{static_cast<size_t>(criterion.field()), 0, 0, 0};
    // The sizes are equal only while every criterion so far was a short text. After the first
    // other one they differ for good, so m_shortTexts stays an exact prefix of m_criteria, which
    // matches() relies on to skip it.
    if (m_shortTexts.size() == m_criteria.size() && criterion.shortText(t.word, t.mask, t.size))
        m_shortTexts.push_back(t);
    m_criteria.push_back(std::move(criterion));
}

Criteria::Outcome Criteria::matchShortTexts(const Record& record) const
{
#if defined(__SSE2__)
    // Eight bytes past the window: a field that starts in it can be read as a word.
    platform::LineWindow window;
    if (!window.read(record.fields, 8))
        return Outcome::Undecided;
    bool met = true;
    for (const ShortText& t : m_shortTexts) {
        const char* start = nullptr;
        const char* end = nullptr;
        // A field within the line's count that the window cannot locate leaves the answer open,
        // and matches() then tests all criteria the ordinary way.
        if (t.field < window.count() && !window.find(t.field, start, end))
            return Outcome::Undecided;
        if (!start)
            start = end = window.line();   // a field the line lacks is empty
        quint64 bytes;
        // This reads eight bytes even when the field is shorter; the mask drops those behind it.
        std::memcpy(&bytes, start, 8);
        // Plain & keeps the test free of branches. For the text "npn", a field "npnx" agrees in
        // the masked bytes but fails on size, 4 against 3.
        met &= (end - start == t.size) & (((bytes ^ t.word) & t.mask) == 0);
    }
    return met ? Outcome::Met : Outcome::Failed;
#else
    Q_UNUSED(record);
    return Outcome::Undecided;
#endif
}

bool Criteria::matches(const Record& record, bool* reachedCurrentGain) const
{
    if (reachedCurrentGain)
        *reachedCurrentGain = false;
    auto first = m_criteria.begin();
    if (!m_shortTexts.empty()) {
        switch (matchShortTexts(record)) {
        // The flag may stay false here: a current-gain criterion is no short text, so it comes
        // after all those just tested.
        case Outcome::Failed: return false;
        case Outcome::Met: first += static_cast<std::ptrdiff_t>(m_shortTexts.size()); break;
        case Outcome::Undecided: break;
        }
    }
    if (first == m_criteria.end())
        return true;
    platform::FieldReader fields(record.fields);
    for (const Criterion& c : std::span(first, m_criteria.end())) {
        if (c.kind() == Criterion::Kind::CurrentGain && reachedCurrentGain)
            *reachedCurrentGain = true;
        // A criterion with index -1 gets an empty field, and must not index the reader with the
        // huge value the cast would make of it.
        if (!c.matches(c.field() < 0 ? platform::Field() : fields[static_cast<size_t>(c.field())]))
            return false;
    }
    return true;
}

} // namespace dbdata
