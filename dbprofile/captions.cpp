/*
 * Finds a language's caption set in a program's profile and turns the profile's strip geometry
 * into heading pictures and title faces. The picture and the faces of a strip get the same width,
 * height and cell edges, so changes to one must be made to the other.
 */
#include "dbprofile/captions.h"

#include "dbprofile/artwork.h"

namespace dbprofile {

namespace {

constexpr int kStripHeight = 17;

// Any number other than 1 selects strip 2.
const HeadingStrip& stripOf(const DbProfile& profile, int strip) { return strip == 1 ? profile.strip1 : profile.strip2; }

QVector<int> cellLefts(const HeadingStrip& h) { return QVector<int>(h.cellLefts.begin(), h.cellLefts.end()); }

} // namespace

// The result points into the profile and is valid only while that lives.
const CaptionSet* captionSet(const DbProfile& profile, const QString& code)
{
    for (const CaptionSet& s : profile.captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const DbProfile& profile, const CaptionSet& set, int strip, qreal ratio)
{
    const HeadingStrip& h = stripOf(profile, strip);
    return dbprofile::artwork::headingStrip(h.width, kStripHeight, cellLefts(h), strip == 1 ? set.strip1 : set.strip2,
                                         ratio);
}

QVector<QRect> headingFaces(const DbProfile& profile, int strip)
{
    const HeadingStrip& h = stripOf(profile, strip);
    QVector<QRect> faces;
    for (int i = 0; i < static_cast<int>(h.cellLefts.size()); ++i)
        faces.append(artwork::headingFace(h.width, kStripHeight, cellLefts(h), i));
    return faces;
}

} // namespace dbprofile
