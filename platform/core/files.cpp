/*
 * Finds files by names whose letter case may differ from the disk's, and matches and upper-cases
 * text. Paths are resolved one component at a time: resolvePath and resolveExisting hand over to
 * resolveBelow, which asks resolveComponent for the spelling found in the folder built so far.
 * FileExist, followError and listFilesWhere resolve their path first and then ask the file system
 * about the result. No lookup is remembered, so the disk is read again on the next call.
 */
#include "platform/core/files.h"

#include "platform/core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace platform {

namespace {

QString joinPath(const QString& dir, const QString& name)
{
    // An empty dir stands for the current folder; a "/" put before the name would make it
    // absolute.
    if (dir.isEmpty())
        return name;
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

// Case-insensitive order with a fixed tie-break, so that variants of one name sort the
// same way every time.
bool lessCaseInsensitive(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// The entry of dir whose name equals name: the exact name when it exists, else the first
// case-insensitive match; a null string when there is none.
QString resolveComponent(const QString& dir, const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    // exists() follows symbolic links and is false for one whose target is gone; isSymLink() still
    // accepts such an entry under its own name.
    const QFileInfo exact(joinPath(dir, name));
    if (exact.exists() || exact.isSymLink())
        return name;
    const QStringList entries = QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QString best;
    for (const QString& entry : entries) {
        // The listing is unsorted, so the smallest match is kept rather than the first met: for
        // "dat" with both "Dat" and "DAT" present, "DAT" wins in whatever order they come.
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0
            && (best.isNull() || lessCaseInsensitive(entry, best)))
            best = entry;
    }
    return best;
}

// Appends the components of relative to base, resolving them while they exist.
QString resolveBelow(QString base, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Cleared at the first component without a match: nothing below it can be looked up, so the
    // rest is appended as given without listing folders.
    bool existing = true;
    // Skipping empty parts drops a leading separator, so "\Dat\Si.zdt" lands below base and not at
    // the root.
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString name = part;
        if (existing) {
            const QString found = resolveComponent(base, part);
            if (found.isNull())
                existing = false;
            else
                name = found;
        }
        base = joinPath(base, name);
    }
    return base;
}

// Case-insensitive comparison of single characters, one to one.
inline char32_t fold(char32_t c) { return QChar::toCaseFolded(c); }

} // namespace

QString resolvePath(const QString& folder, const QString& relative)
{
    return resolveBelow(folder, relative);
}

QString resolveExisting(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The split loses the leading "/", so the root is handed over as the base to keep the path
    // absolute.
    if (p.startsWith(QLatin1Char('/')))
        return resolveBelow(QStringLiteral("/"), p);
    return resolveBelow(QString(), p);
}

bool FileExist(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    // Tested before resolving, which drops a trailing separator and would let "a.txt/" pass as the
    // file "a.txt".
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return false;
    const QFileInfo info(resolveExisting(path));
    return info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

int followError(const QString& path)
{
    struct stat info {};
    // stat() follows symbolic links, so a broken link reports the error met on the way to its
    // target. errno is read before the temporaries of this expression are destroyed.
    return ::stat(QFile::encodeName(resolveExisting(path)).constData(), &info) == 0 ? 0 : errno;
}

// Walks both texts once and goes back only to the latest star. That star first takes nothing; each
// later mismatch makes it take one character more and tries the pattern after it again. For "a*b"
// and "abcb" the first b matches, c does not fit, and the star grows to "bc" before the last b
// matches. Earlier stars need no second try, as the latest can take up whatever they would.
bool wildcardMatch(const QString& name, const QString& pattern)
{
    if (pattern == QLatin1String("*.*"))
        return true;
    // Whole code points, so that "?" takes a character outside the basic plane as one and not as
    // two surrogates.
    const QList<uint> n = name.toUcs4();
    const QList<uint> p = pattern.toUcs4();
    qsizetype ni = 0, pi = 0;
    qsizetype starP = -1, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == '?' || fold(p[pi]) == fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP >= 0) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up; stars left over match an empty run, as in "a*" for "a", while anything
    // else left means no match.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

namespace {

// The regular, non-hidden files of a folder (no folders, symlinks or devices) whose names
// the test accepts, sorted case-insensitively.
template <class Accept>
QStringList listFilesWhere(const QString& folder, Accept accept)
{
    const QString dir = resolveExisting(folder);
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList names;
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        if (name.startsWith(QLatin1Char('.')) || info.isSymLink() || !info.isFile())
            continue;
        if (accept(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), lessCaseInsensitive);
    return names;
}

} // namespace

QStringList listFiles(const QString& folder, const QString& patterns)
{
    QStringList wanted;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = p.trimmed();
        if (!trimmed.isEmpty())
            wanted.append(trimmed);
    }
    // A list without a usable pattern, such as "" or " ; ", selects no files.
    if (wanted.isEmpty())
        return {};
    return listFilesWhere(folder, [&](const QString& name) {
        return std::any_of(wanted.cbegin(), wanted.cend(), [&](const QString& p) { return wildcardMatch(name, p); });
    });
}

QStringList listFilesNamedFor(const QString& folder, const QString& stem)
{
    if (stem.isEmpty())
        return {};
    // The dot belongs to the comparison: "LM1" finds "lm1.dat" but not "LM10.dat".
    const QString head = stem + QLatin1Char('.');
    return listFilesWhere(folder, [&](const QString& name) { return name.startsWith(head, Qt::CaseInsensitive); });
}

bool isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

namespace {

// One character as upperCase leaves it.
QChar raised(QChar c) { return upperInAnsi(c); }

// raised() of the first 256 characters, which make up nearly all text of the data files.
struct RaisedTable {
    char16_t upper[256];
    RaisedTable()
    {
        for (char16_t u = 0; u < 256; ++u)
            upper[u] = raised(QChar(u)).unicode();
    }
};

char16_t raisedFast(char16_t u)
{
    // Filled on the first call; characters from 256 on are worked out each time.
    static const RaisedTable table;
    return u < 256 ? table.upper[u] : raised(QChar(u)).unicode();
}

} // namespace

QString upperCase(const QString& text)
{
    QString result = text;
    // data() detaches the copy from text, which stays unchanged; one character replaces one, so
    // the length holds.
    QChar* data = result.data();
    for (qsizetype i = 0; i < result.size(); ++i)
        data[i] = raised(data[i]);
    return result;
}

// Only text is raised while comparing, so a search holding "a" to "z" is found nowhere.
bool upperCaseContains(QStringView text, QStringView search)
{
    const qsizetype n = text.size();
    const qsizetype m = search.size();
    if (m == 0)
        return true;
    const char16_t* t = text.utf16();
    const char16_t* s = search.utf16();
    const char16_t first = s[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (raisedFast(t[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && raisedFast(t[i + j]) == s[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace platform
