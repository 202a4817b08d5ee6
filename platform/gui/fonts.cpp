#include "platform/gui/fonts.h"

#include <QtMath>

namespace platform {

namespace {

// Liberation Sans captions at 10 px are as wide as the bitmap face's at 11 px, within a
// pixel or two ("Bauteilliste anzeigen": 92 px against 101 px at 11 px).
constexpr double kSansScale = 10.0 / 11.0;

bool isBitmapSans(const QString& face)
{
    return face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

double substitutePointSize(const QString& face, double pointSize)
{
    return isBitmapSans(face) ? pointSize * kSansScale : pointSize;
}

int substitutePixelSize(const QString& face, int pixelSize)
{
    return isBitmapSans(face) ? qMax(1, qRound(pixelSize * kSansScale)) : pixelSize;
}

QFont vbFont(const QString& face, double pointSize, bool bold)
{
    QFont f(face);
    f.setPointSizeF(substitutePointSize(face, pointSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

} // namespace platform
