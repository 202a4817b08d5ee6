#include "dblang/captions.h"

#include "dbcore/artwork.h"
#include "dbcore/form1.h"

namespace dblang {

const CaptionSet* captionSet(const QString& code)
{
    for (const CaptionSet& s : dbcore::programProfile().captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const CaptionSet& set, int strip)
{
    const dbcore::HeadingStrip& h = strip == 1 ? dbcore::programProfile().strip1 : dbcore::programProfile().strip2;
    return dbcore::artwork::headingStrip(h.width, 17, QVector<int>(h.cellLefts.begin(), h.cellLefts.end()),
                                         strip == 1 ? set.strip1 : set.strip2);
}

void applyCaptions(dbcore::Form1& f, const CaptionSet& set)
{
    for (const dbcore::Caption& c : set.captions)
        f.setControlCaption(c.control, c.text);
}

} // namespace dblang
