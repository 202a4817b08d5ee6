#include "dbprofile/captions.h"

#include "dbprofile/artwork.h"

namespace dbprofile {

const CaptionSet* captionSet(const DbProfile& profile, const QString& code)
{
    for (const CaptionSet& s : profile.captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const DbProfile& profile, const CaptionSet& set, int strip, qreal ratio)
{
    const HeadingStrip& h = strip == 1 ? profile.strip1 : profile.strip2;
    return dbprofile::artwork::headingStrip(h.width, 17, QVector<int>(h.cellLefts.begin(), h.cellLefts.end()),
                                         strip == 1 ? set.strip1 : set.strip2, ratio);
}

} // namespace dbprofile
