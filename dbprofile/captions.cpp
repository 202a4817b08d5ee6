#include "dbprofile/captions.h"

#include "dbprofile/artwork.h"

namespace dblang {

const CaptionSet* captionSet(const dbcore::DbProfile& profile, const QString& code)
{
    for (const CaptionSet& s : profile.captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const dbcore::DbProfile& profile, const CaptionSet& set, int strip)
{
    const dbcore::HeadingStrip& h = strip == 1 ? profile.strip1 : profile.strip2;
    return dbcore::artwork::headingStrip(h.width, 17, QVector<int>(h.cellLefts.begin(), h.cellLefts.end()),
                                         strip == 1 ? set.strip1 : set.strip2);
}

} // namespace dblang
