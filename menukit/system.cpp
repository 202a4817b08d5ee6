/*
 * Answers the kit's questions to the operating system from values held in the program itself.
 * Registry reads look in an in-memory table first and fall back to one value derived from the OS
 * facts; metric and font queries copy from a single settings object that starts with the classic
 * defaults. Both stores are function-local statics handed out by reference and changed in place,
 * so a change shows in the next query. Nothing here locks them.
 */
#include "menukit/system.h"

#include <QHash>
#include <QStringList>

namespace menukit {

namespace {

QHash<QString, QVariant>& registry()
{
    static QHash<QString, QVariant> values;
    return values;
}

// Registry names compare without regard to letter case.
QString registryKey(quint32 root, const QString& subKey, const QString& name)
{
    // The root goes in as hex digits, so 0x80000002 with "Software" and "Version" becomes
    // "80000002\software\version". Reads and writes must both build their key here, or letter case
    // would matter again.
    return QString::number(root, 16) + QLatin1Char('\\') + subKey.toCaseFolded() + QLatin1Char('\\')
           + name.toCaseFolded();
}

const QString kCurrentVersion = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");

// The "Version" value a Windows 9x system keeps; none on the NT line.
QVariant impliedVersionValue()
{
    const OsFacts& f = osFacts();
    if (f.platformId != 1 || f.majorVersion != 4)
        return {};
    // Version 4.10 gives "Windows 98"; a minor version not listed gives an invalid QVariant, which
    // the query reports as a missing value.
    switch (f.minorVersion) {
    case 0: return QStringLiteral("Windows 95");
    case 10: return QStringLiteral("Windows 98");
    case 90: return QStringLiteral("Windows Millennium");
    default: return {};
    }
}

LOGFONT sansFont(int weight)
{
    LOGFONT f;
    f.lfHeight = -11;
    f.lfWeight = weight;
    f.lfFaceName = QStringLiteral("MS Sans Serif");
    return f;
}

} // namespace

void setRegistryValue(quint32 root, const QString& subKey, const QString& name, const QVariant& value)
{
    const QString key = registryKey(root, subKey, name);
    // An invalid value is stored as an entry of its own. The query then finds it, does not try the
    // implied value and returns false, until the entry is overwritten or the table cleared.
    registry().insert(key, value);
}

void clearRegistryValues()
{
    registry().clear();
}

bool queryRegistryValue(quint32 root, const QString& subKey, const QString& name, QVariant* value, quint32* type)
{
    const QString key = registryKey(root, subKey, name);
    QVariant v;
    auto it = registry().constFind(key);
    if (it != registry().constEnd())
        v = it.value();
    else if (root == HKEY_LOCAL_MACHINE && subKey.compare(kCurrentVersion, Qt::CaseInsensitive) == 0
             && name.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
        v = impliedVersionValue();
    // On failure neither output is touched; on success each may be null when the caller does not
    // want it.
    if (!v.isValid())
        return false;
    if (value)
        *value = v;
    if (type) {
        switch (v.typeId()) {
        case QMetaType::QString: *type = REG_SZ; break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: *type = REG_DWORD; break;
        default: *type = 3; break;   // binary
        }
    }
    return true;
}

SystemParameters SystemParameters::classic()
{
    SystemParameters p;
    NONCLIENTMETRICS& m = p.metrics;
    m.cbSize = 340;
    m.iBorderWidth = 1;
    m.iScrollWidth = 16;
    m.iScrollHeight = 16;
    m.iCaptionWidth = 18;
    m.iCaptionHeight = 18;
    m.lfCaptionFont = sansFont(700);
    m.iSmCaptionWidth = 12;
    m.iSmCaptionHeight = 15;
    m.lfSmCaptionFont = sansFont(700);
    m.iMenuWidth = 18;
    m.iMenuHeight = 18;
    m.lfMenuFont = sansFont(400);
    m.lfStatusFont = sansFont(400);
    m.lfMessageFont = sansFont(400);
    p.iconTitleFont = sansFont(400);
    return p;
}

SystemParameters& systemParameters()
{
    static SystemParameters p = SystemParameters::classic();
    return p;
}

bool SystemParametersInfo(unsigned action, NONCLIENTMETRICS* metrics)
{
    // The caller's cbSize is checked before the copy overwrites it with the stored one, so the
    // stored cbSize must stay 340 for a structure to be usable a second time.
    if (action != SPI_GETNONCLIENTMETRICS || !metrics || metrics->cbSize != 340 || !systemParameters().available)
        return false;
    *metrics = systemParameters().metrics;
    return true;
}

bool SystemParametersInfo(unsigned action, LOGFONT* font)
{
    if (action != SPI_GETICONTITLELOGFONT || !font || !systemParameters().available)
        return false;
    *font = systemParameters().iconTitleFont;
    return true;
}

} // namespace menukit
