/*
 * Writes the freedesktop entry of an installed program's shortcut and reads one back. desktopEntry
 * fills a fixed template; desktopExec wraps the program path in three layers: quoting, string
 * escapes, doubled percent signs. desktopEntryProgram takes these layers off in the reverse order,
 * so a change on one side needs its counterpart on the other. isOurDesktopEntry looks for the
 * marker line that desktopEntry writes. The functions work on the values passed in, touch no file
 * and share no state.
 */
#include "install/core/shortcut.h"

#include <QList>

namespace install {

namespace {

// A value of a key in an entry: backslash escapes of the string type.
QString escapeValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Undoes escapeValue, and also accepts \s for a space, which escapeValue never writes. An unknown
// escape or a lone backslash at the end gives nullopt.
std::optional<QString> unescapeValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            out += value[i];
            continue;
        }
        if (++i >= value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case '\\': out += QLatin1Char('\\'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 's': out += QLatin1Char(' '); break;
        default: return std::nullopt;
        }
    }
    return out;
}

} // namespace

QString desktopExec(const QString& programPath)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The order matters: the backslashes added by the quoting must be doubled as well. The path
    // /a$b is "/a\$b" after the quoting and "/a\\$b" in the entry; 50% ends as 50%%.
    return escapeValue(quoted).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString desktopIcon(const QString& programPath) { return programPath + QStringLiteral(".png"); }

QByteArray desktopEntry(const QString& name, const QString& programPath, const QString& workingFolder)
{
    // One arg call with four values replaces all markers in a single pass. Chained calls would
    // take a "%2" inside the name for the next marker.
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=%1\nExec=%2\nPath=%3\n"
                                        "Icon=%4\nCategories=Science;Electronics;\nTerminal=false\n"
                                        "X-Lumora-Installation=true\n")
                             .arg(escapeValue(name), desktopExec(programPath), escapeValue(workingFolder),
                                  escapeValue(desktopIcon(programPath)));
    return text.toUtf8();
}

bool isOurDesktopEntry(const QByteArray& entry)
{
    bool inMainGroup = false;
    for (const QByteArray& rawLine : entry.split('\n')) {
        // Trimming drops a carriage return before the line feed. The marker must then match whole:
        // with spaces around its "=" it does not count.
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line == "X-Lumora-Installation=true")
            return true;
    }
    return false;
}

std::optional<QString> desktopEntryProgram(const QByteArray& entry)
{
    bool inMainGroup = false;
    for (const QByteArray& rawLine : entry.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup || !line.startsWith(QLatin1String("Exec")))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The prefix test above also lets keys such as ExecX through; this exact comparison turns
        // them away.
        if (equals < 0 || line.left(equals).trimmed() != QLatin1String("Exec"))
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // "%%" is a literal percent; any other field code is not ours.
        QString unpercented;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] == QLatin1Char('%')) {
                if (i + 1 < value.size() && value[i + 1] == QLatin1Char('%')) {
                    unpercented += QLatin1Char('%');
                    ++i;
                    continue;
                }
                return std::nullopt;
            }
            unpercented += value[i];
        }
        const std::optional<QString> unescaped = unescapeValue(unpercented);
        // The size check keeps a single '"' from passing as both the opening and the closing
        // quote.
        if (!unescaped || unescaped->size() < 2 || !unescaped->startsWith(QLatin1Char('"'))
            || !unescaped->endsWith(QLatin1Char('"')))
            return std::nullopt;
        QString program;
        const QString inner = unescaped->mid(1, unescaped->size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            QChar c = inner[i];
            if (c == QLatin1Char('"'))
                return std::nullopt;   // a second quoted argument
            if (c == QLatin1Char('\\')) {
                // A backslash left at the end had escaped the last quote, so the argument was
                // never closed.
                if (++i >= inner.size())
                    return std::nullopt;
                c = inner[i];
            }
            program += c;
        }
        return program;
    }
    return std::nullopt;
}

} // namespace install
