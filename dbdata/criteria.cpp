#include "dbdata/criteria.h"

#include "platform/core/regional.h"


namespace dbdata {

namespace {

// The operator of a caption: its text after the last blank, with text before the blank.
QStringView textAfterLastBlank(const QString& caption)
{
    const qsizetype blank = caption.lastIndexOf(QLatin1Char(' '));
    return blank >= 1 ? QStringView(caption).sliced(blank + 1) : QStringView();
}

// The criteria's texts are a few characters: compared in place, without a call.
bool sameBytes(QByteArrayView a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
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
    return caption.left(caption.lastIndexOf(QLatin1Char(' ')));
}

QString operatorText(const QString& caption)
{
    return operatorOf(caption) == NumericOp::None ? QString() : textAfterLastBlank(caption).toString();
}

QString operatorCaption(const QString& prefix, NumericOp op)
{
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

bool Criterion::matches(platform::Field value) const
{
    switch (m_kind) {
    case Kind::Text:
        return m_textInAnsi && sameBytes(value.bytes(), m_text);
    case Kind::CurrentGain:
        return m_gain && !value.isEmpty() && hfeMatches(*m_gain, value.bytes());
    case Kind::Numeric:
        break;
    }
    const std::optional<float> v = platform::parseDataSingle(value.bytes());
    if (!v)
        return false;
    switch (m_op) {
    case NumericOp::AtLeast: return *v >= m_value;
    case NumericOp::AtMost: return *v <= m_value;
    case NumericOp::Equal: return *v == m_value;
    case NumericOp::None: break;
    }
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
    add(Criterion::currentGain(fieldIndex(field), std::move(criterion)));
}

bool Criteria::matches(const Record& record, bool* reachedCurrentGain) const
{
    if (reachedCurrentGain)
        *reachedCurrentGain = false;
    platform::FieldReader fields(record.fields);
    for (const Criterion& c : m_criteria) {
        if (c.kind() == Criterion::Kind::CurrentGain && reachedCurrentGain)
            *reachedCurrentGain = true;
        if (!c.matches(c.field() < 0 ? platform::Field() : fields[static_cast<size_t>(c.field())]))
            return false;
    }
    return true;
}

} // namespace dbdata
