#pragma once
#include <QFont>
#include <QStringList>
#include <QString>

namespace platform {

// Maps the faces the windows name ("MS Sans Serif", "Courier New", "Arial") to installed
// faces (Liberation), with DejaVu as the fallback. Call once after the application object
// exists.
void installFontSubstitutes();

// The size a face named by the windows is set at on its substitute. "MS Sans Serif" was a
// bitmap face whose captions run about a tenth narrower than Liberation Sans at the same
// size; its substitute is set at 10/11 of the size asked for (8.25 pt, 11 px, becomes
// 7.5 pt, 10 px), so captions fit the controls they were designed for. Other faces keep
// their size.
double substitutePointSize(const QString& face, double pointSize);
int substitutePixelSize(const QString& face, int pixelSize);

// A font of the named face, size in points (8.25, 9.75, 13.5, ...), bold or not, at the
// substitute's size.
QFont vbFont(const QString& face, double pointSize, bool bold = false);

// The windows' own face, "MS Sans Serif", most often at 8.25 pt.
inline QFont sansSerif(double pointSize = 8.25, bool bold = false)
{
    return vbFont(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

} // namespace platform
