/*
 * Answers lookups in a program's profile by field, control or picture number, and supplies the
 * menu bindings, value series and case names a profile starts with. valueList turns such series
 * into the texts of a search list.
 */
#include "dbprofile/profile.h"

#include "dbprofile/artwork.h"
#include "platform/core/regional.h"

namespace dbprofile {

int DbProfile::column(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

QImage DbProfile::menuResource(int id) const
{
    // A program's own artwork replaces the shared drawings entirely: a null image from it is not
    // retried with the shared set.
    return menuArtwork ? menuArtwork(id) : artwork::menuResource(id);
}

QString CaptionSet::caption(const QString& control) const
{
    for (const Caption& c : captions)
        if (c.control == control)
            return c.text;
    return QString();
}

// An existing caption keeps its place, so the order in which captions are set does not change.
void CaptionSet::setCaption(const QString& control, const QString& text)
{
    for (Caption& c : captions) {
        if (c.control == control) {
            c.text = text;
            return;
        }
    }
    captions.push_back({control, text});
}

std::vector<MenuPictureBinding> standardMenuPictures()
{
    return {{QStringLiteral("M1New"), 12},    {QStringLiteral("M1Datasheet"), 16}, {QStringLiteral("M1Print"), 7},
            {QStringLiteral("M1PrintTyp"), 9}, {QStringLiteral("M1PrintList"), 8}, {QStringLiteral("M1Exit"), 3},
            {QStringLiteral("M2Edit"), 1},     {QStringLiteral("M2Del"), 11},       {QStringLiteral("M3ListView"), 2},
            {QStringLiteral("M3Skin"), 15},    {QStringLiteral("M3Lang"), 14},      {QStringLiteral("M4Help"), 10},
            {QStringLiteral("M4About"), 0}};
}

std::vector<Series> sharedVoltageSeries()
{
    // In hundredths, so the first series runs 10, 15, 20 up to 100 and the next starts at 125. The
    // series must not overlap, as valueList does not remove duplicates.
    return {{1000, 10000, 500}, {12500, 25000, 2500}, {30000, 100000, 5000}, {110000, 200000, 10000}};
}

std::vector<Series> sharedCurrentSeries()
{
    return {{5, 95, 5}, {100, 500, 10}, {550, 2000, 50}, {2100, 5000, 100}, {5500, 25000, 500}, {26000, 50000, 1000}};
}

std::vector<Series> sharedPowerSeries()
{
    return {{5, 195, 5}, {200, 1000, 50}, {1100, 5000, 100}, {5500, 25000, 500}, {26000, 50000, 1000}, {55000, 100000, 5000}};
}

QStringList sharedCaseList()
{
    return {"NONE", "SOT23", "SOT25", "SOT33", "SOT89", "TO126", "TO127", "TO18", "TO202",
            "TO218", "TO220", "TO3",  "TO39",  "TO5",   "TO59",  "TO61",  "TO66",  "TO92"};
}

QStringList valueList(const std::vector<Series>& series)
{
    QStringList items{QStringLiteral("NONE")};
    for (const Series& s : series)
        for (int v = s.from; v <= s.to; v += s.step)
            items << platform::generalText(v / 100.0);
    return items;
}

} // namespace dbprofile
