/*
 * Parses dotted version text into an OsFacts and keeps one program-wide instance, which setOsFacts
 * overwrites in place, so references from osFacts() see the change.
 */
#include "platform/core/osfacts.h"

#include <QStringList>

namespace platform {

namespace {

OsFacts& facts()
{
    static OsFacts f;
    return f;
}

} // namespace

OsFacts OsFacts::fromText(const QString& text)
{
    OsFacts f;
    const QStringList parts = text.split(QLatin1Char('.'));
    int* fields[4] = {&f.platformId, &f.majorVersion, &f.minorVersion, &f.buildNumber};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        // A part that is not a number leaves its field at the default.
        if (ok)
            *fields[i] = v;
    }
    return f;
}

const OsFacts& osFacts() { return facts(); }

void setOsFacts(const OsFacts& f) { facts() = f; }

} // namespace platform
