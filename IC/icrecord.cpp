#include "IC/icrecord.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"

#include <QDir>

#include <algorithm>

namespace ic {

QString decodeNote(const QString& stored)
{
    QString text = stored;
    if (text.endsWith(QLatin1Char('|')))
        text.chop(1);
    text.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    return text;
}

QString encodeNote(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1Char('|');
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1Char('|');
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

int prefixRow(std::span<const IcRecord> records, const QString& prefix)
{
    const platform::AnsiTerm term(prefix);
    for (size_t i = 0; i < records.size(); ++i)
        if (term.begins(records[i].fields.value(0).bytes()))
            return static_cast<int>(i);
    return -1;
}

PrefixOutcome keepPrefix(std::span<const IcRecord> records, const QString& text, int caret)
{
    PrefixOutcome out{text, std::clamp(caret, 0, static_cast<int>(text.size())), -1};
    // No type is longer than the longest one: the characters before the caret that would
    // leave the text longer than that go at once. Only a text longer than every type needs
    // the longest; the search stops at the first type as long as the text.
    qsizetype longest = 0;
    for (const IcRecord& r : records) {
        longest = std::max(longest, r.fields.empty() ? qsizetype(0) : r.fields[0].size());
        if (longest >= out.text.size())
            break;
    }
    const qsizetype excess = std::min<qsizetype>(out.text.size() - longest, out.caret);
    if (excess > 0) {
        out.text.remove(out.caret - excess, excess);
        out.caret -= static_cast<int>(excess);
    }
    for (;;) {
        out.row = prefixRow(records, out.text);
        if (out.row >= 0 || out.text.isEmpty())
            return out;
        // No record begins so: the character before the caret goes, as a Backspace would
        // take it; with the caret at the start nothing is left to take.
        if (out.caret == 0)
            return out;
        out.text.remove(out.caret - 1, 1);
        --out.caret;
    }
}

int searchField(SearchMode mode)
{
    switch (mode) {
    case SearchMode::Type: return kType;
    case SearchMode::Package: return kPackage;
    case SearchMode::Pinout: return kPinout;
    case SearchMode::Description: break;
    }
    return kDescription;
}

bool searchMatches(platform::Field field, const platform::AnsiTerm& term)
{
    return !field.isEmpty() && term.foundIn(field.bytes());
}

void typeKeyFilter(int& keyAscii)
{
    static const QString refused = QStringLiteral("|\"*/:<>?\\");
    if (keyAscii > 0 && keyAscii < 0x10000 && refused.contains(QChar(keyAscii)))
        keyAscii = 0;
}

void noteKeyFilter(int& keyAscii)
{
    if (keyAscii == '|')
        keyAscii = 0;
    else if (keyAscii == '\\')
        keyAscii = 177;
}

void searchKeyFilter(int& keyAscii)
{
    if (keyAscii == '*' || keyAscii == '%')
        keyAscii = 0;
    else if (keyAscii == '\\')
        keyAscii = 177;
}

void jumpKeyFilter(int& keyAscii)
{
    if (keyAscii == '|')
        keyAscii = 0;
}

QString storedType(const QString& text)
{
    // The length limit is one of typing: a longer type read from the file is kept whole.
    QString out;
    for (const QChar c : text) {
        int k = c.unicode();
        typeKeyFilter(k);
        if (k == 0)
            continue;
        out += (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? QLatin1Char(' ') : c;
    }
    return out;
}

QString storedQuantity(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out.isEmpty() ? QStringLiteral("0") : out;
}

bool usablePackageName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('|'))
            return false;
    return platform::fromAnsi(platform::toAnsi(name)) == name;
}

QStringList packageNames(const QString& folder, bool bitmapsOnly)
{
    QStringList names;
    for (const QString& file : platform::listFiles(folder, bitmapsOnly ? QStringLiteral("*.bmp") : QStringLiteral("*.*"))) {
        if (file.size() < 5)
            continue;
        const QString name = file.left(file.size() - 4);
        if (usablePackageName(name))
            names.append(name);
    }
    return names;
}

QString packagePicturePath(const QString& caseFolder, const QString& package)
{
    if (!platform::isSafeFileName(package))
        return QString();
    return platform::resolvePath(caseFolder, package + QStringLiteral(".bmp"));
}

} // namespace ic
