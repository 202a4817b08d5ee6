#pragma once
#include "platform/core/osfacts.h"

#include <QString>
#include <QVariant>

namespace menukit {

// What the kit asks the operating system: the Windows version (through the registry value
// the Windows 95 test reads) and the non-client metrics with their fonts. Both are
// settings with classic 96-dpi defaults, so that drawing is the same on every machine and
// tests can pose as another system.

// The version the system reports: the platform's OS facts.
using platform::OsFacts;
using platform::osFacts;
using platform::setOsFacts;

// A registry read. Root keys and value types as the system numbers them.
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_DWORD = 4;
// The registry as far as the kit reads it: values set here, else those the OS facts
// imply (the Windows 9x line has "Version" = "Windows 95", "Windows 98" or "Windows
// Millennium" under HKLM\Software\Microsoft\Windows\CurrentVersion). A QString value is
// REG_SZ, an integer REG_DWORD, anything else another type. An invalid QVariant deletes.
void setRegistryValue(quint32 root, const QString& subKey, const QString& name, const QVariant& value);
void clearRegistryValues();
// False when the key or value does not exist; else the value and its type.
bool queryRegistryValue(quint32 root, const QString& subKey, const QString& name, QVariant* value, quint32* type);

// A logical font description.
struct LOGFONT {
    int lfHeight = 0;          // < 0: character height in pixels, > 0: cell height
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;          // 400 normal, 700 bold
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QString lfFaceName;        // up to 31 characters
};

struct NONCLIENTMETRICS {
    quint32 cbSize = 340;
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};

// The system's settings that SystemParametersInfo answers; `available` false makes the
// calls fail (tests).
struct SystemParameters {
    NONCLIENTMETRICS metrics;
    LOGFONT iconTitleFont;
    bool available = true;
    static SystemParameters classic();   // MS Sans Serif, lfHeight -11, weight 400 ...
};
SystemParameters& systemParameters();

constexpr unsigned SPI_GETICONTITLELOGFONT = 0x1F;
constexpr unsigned SPI_GETNONCLIENTMETRICS = 0x29;
// Fills `metrics` (cbSize must be 340) or the icon-title font; false when unavailable.
bool SystemParametersInfo(unsigned action, NONCLIENTMETRICS* metrics);
bool SystemParametersInfo(unsigned action, LOGFONT* font);

} // namespace menukit
