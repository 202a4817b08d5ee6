#include "dbprofile/profile.h"

#include "dbprofile/artwork.h"
#include "platform/core/regional.h"

namespace dbcore {

int DbProfile::column(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

QImage DbProfile::menuResource(int id) const
{
    return menuArtwork ? menuArtwork(id) : artwork::menuResource(id);
}

QString CaptionSet::caption(const QString& control) const
{
    for (const Caption& c : captions)
        if (c.control == control)
            return c.text;
    return QString();
}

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

std::vector<Caption> transistorCaptions(const std::array<QString, 24>& texts)
{
    static const char* const controls[24] = {
        "Menü1", "M1New", "M1Print", "M1Datasheet", "M1PrintList", "M1Exit", "Menü2", "M2Edit",
        "M2Del", "Menü3", "M3ListView", "M3Lang", "M4Help", "M4About", "Form1", "Frame2",
        "Label1", "Frame3", "Label2", "Label6", "Label7", "cmdCancel", "cmdPSuch", "chk100"};
    std::vector<Caption> out;
    for (size_t i = 0; i < texts.size(); ++i)
        out.push_back({QString::fromUtf8(controls[i]), texts[i]});
    return out;
}

std::vector<MenuPictureBinding> standardMenuPictures()
{
    return {{QStringLiteral("M1New"), 12},    {QStringLiteral("M1Datasheet"), 16}, {QStringLiteral("M1Print"), 7},
            {QStringLiteral("M1PrintTyp"), 9}, {QStringLiteral("M1PrintList"), 8}, {QStringLiteral("M1Exit"), 3},
            {QStringLiteral("M2Edit"), 1},     {QStringLiteral("M2Del"), 11},       {QStringLiteral("M3ListView"), 2},
            {QStringLiteral("M3Skin"), 15},    {QStringLiteral("M3Lang"), 14},      {QStringLiteral("M4Help"), 10},
            {QStringLiteral("M4About"), 0}};
}

QStringList valueList(const std::vector<Series>& series)
{
    QStringList items{QStringLiteral("NONE")};
    for (const Series& s : series)
        for (int v = s.from; v <= s.to; v += s.step)
            items << platform::generalText(v / 100.0);
    return items;
}

} // namespace dbcore
