#pragma once
#include <QFont>
#include <QStringList>
#include <QString>

namespace platform {

// Maps the faces the windows name ("MS Sans Serif", "Courier New", "Arial") to installed
// faces of the same metrics (Liberation), with DejaVu as the fallback. Call once after
// the application object exists.
void installFontSubstitutes();

// A font of the named face, size in points (8.25, 9.75, 13.5, ...), bold or not.
QFont vbFont(const QString& face, double pointSize, bool bold = false);

} // namespace platform
