/*
 * Builds the data that sets one database program apart from another and answers lookups in it.
 * siliconProfile makes its profile on first use and hands out the same object afterwards;
 * programProfile gives the profile registered through setProgramProfile, or the silicon one before
 * that. The order of the fields matters, since a field's position is its list column. Value series
 * stay in whole hundredths until valueList turns them into text.
 */
#include "dbcore/profile.h"

#include "dblang/captions.h"
#include "dblang/printlayout.h"
#include "platform/core/regional.h"

namespace dbcore {

// The position in fields is the answer: in the silicon profile "Type" gives 0 and "Hfe" gives 6.
// The comparison is exact, letter case included.
int DbProfile::column(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// An unknown control gives an empty string, which a caller can't tell from a caption that is
// empty.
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
    // Reached only when no entry has this control, so setCaption itself never adds a second one.
    captions.push_back({control, text});
}

// Texts and control names are paired by position alone, so a change in the order of one needs the
// same change in the other.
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

QStringList valueList(const std::vector<Series>& series)
{
    QStringList items{QStringLiteral("NONE")};
    // Counting in whole hundredths keeps the steps exact: {5, 95, 5} gives 0.05, 0.1 and so on up
    // to 0.95. Each step must be positive or the loop would not end.
    for (const Series& s : series)
        for (int v = s.from; v <= s.to; v += s.step)
            items << platform::generalText(v / 100.0);
    return items;
}

const DbProfile& siliconProfile()
{
    static const DbProfile profile = [] {
        DbProfile p;
        p.programName = QStringLiteral("Quarvo");
        p.appTitle = QStringLiteral("Zerurizo Vureruveduda");
        p.designTitle = QStringLiteral("Zerurizo-Vureruveduda");
        p.runTimeGermanTitle = QStringLiteral("Quarvo");
        p.dataFile = QStringLiteral("\\Dat\\Si.zdt");
        p.pictureFolder = QStringLiteral("\\Abb");
        p.placeholder = QStringLiteral("Abb00");
        p.helpPrefix = QStringLiteral("\\SiHlp");
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("Pol"), 1, true},
            {QStringLiteral("Dar"), 1, true},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Hfe"), 2, true},
            {QStringLiteral("Abb"), 1, true},
            {QStringLiteral("Geh"), 1, true},
            {QStringLiteral("Vergleichstypen"), 6, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.caseList = {QStringLiteral("NONE"), QStringLiteral("SOT23"), QStringLiteral("SOT25"),
                      QStringLiteral("SOT33"), QStringLiteral("SOT89"), QStringLiteral("TO126"),
                      QStringLiteral("TO127"), QStringLiteral("TO18"), QStringLiteral("TO202"),
                      QStringLiteral("TO218"), QStringLiteral("TO220"), QStringLiteral("TO3"),
                      QStringLiteral("TO39"), QStringLiteral("TO5"), QStringLiteral("TO59"),
                      QStringLiteral("TO61"), QStringLiteral("TO66"), QStringLiteral("TO92")};
        // Neighbouring ranges must not share a value, or it would be listed twice: the first ends
        // at 100, the second starts at 125.
        p.voltageSeries = {{1000, 10000, 500}, {12500, 25000, 2500}, {30000, 100000, 5000}, {110000, 200000, 10000}};
        p.currentSeries = {{5, 95, 5}, {100, 500, 10}, {550, 2000, 50}, {2100, 5000, 100},
                           {5500, 25000, 500}, {26000, 50000, 1000}};
        p.powerSeries = {{5, 195, 5}, {200, 1000, 50}, {1100, 5000, 100}, {5500, 25000, 500},
                         {26000, 50000, 1000}, {55000, 100000, 5000}};
        p.captions = dblang::siliconCaptionSets();
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        p.strip2 = {521, {0, 248, 312, 416}};
        p.printTexts = dblang::siliconPrintTexts(QStringLiteral("DE"));
        return p;
    }();
    return profile;
}

namespace {
const DbProfile* g_program = nullptr;
}

const DbProfile& programProfile() { return g_program ? *g_program : siliconProfile(); }

// Only the address is kept, so the profile must live as long as programProfile may be called.
void setProgramProfile(const DbProfile& profile) { g_program = &profile; }

} // namespace dbcore
