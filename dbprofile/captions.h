#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include "dbprofile/profile.h"

namespace dbprofile {

// The caption set of a language code in a program's profile, compared exactly; nullptr
// for any other text.
const CaptionSet* captionSet(const DbProfile& profile, const QString& code);

// The heading strip pictures of a language: strip 1 or strip 2 of the program's profile,
// with `ratio` device pixels to each pixel.
QImage headingPicture(const DbProfile& profile, const CaptionSet& set, int strip, qreal ratio = 1.0);
// Where the titles of strip 1 or 2 stand, in the strip's pixels: the face of each cell,
// which its title is centred in and clipped to (drawn in artwork::headingFont()).
QVector<QRect> headingFaces(const DbProfile& profile, int strip);

} // namespace dbprofile
