// The number boxes: what the two key filters let through, and how a decimal-comma box
// converts under German and English settings.
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// Pins two steps of number entry. The key filters change a key code in place, to the key to insert
// or to 0 for a dropped one; the conversions then turn a box's text into a number, or into
// nothing. They depend on the shared regional setting, which is set before the conversions and
// given back at the end.
TEST(KeyFilters, PassReplaceOrDropEachKey)
{
    struct Row {
        int key;
        int point;   // after pointDecimalKey
        int comma;   // after commaDecimalKey
    };
    // Code 8, the backspace, has to pass or an entry could not be corrected; 13 and 3, Enter and
    // Ctrl+C, become 0 as letters do.
    const Row rows[] = {
        {'0', '0', '0'}, {'9', '9', '9'}, {'.', '.', ','}, {',', '.', ','}, {8, 8, 8},
        {'a', 0, 0},     {'e', 0, 0},     {' ', 0, 0},     {'-', 0, 0},     {'+', 0, 0},
        {13, 0, 0},      {3, 0, 0},       {0xB5, 0, 0},
    };
    for (const Row& r : rows) {
        int point = r.key, comma = r.key;
        calc::pointDecimalKey(point);
        calc::commaDecimalKey(comma);
        EXPECT_EQ(point, r.point) << r.key;
        EXPECT_EQ(comma, r.comma) << r.key;
    }
}

TEST(CommaBoxes, ConvertTheCommaUnderEverySettingAndKeepTheGermanRule)
{
    struct Row {
        const char* text;
        bool german;
        std::optional<double> value;
    };
    // In German the point groups digits: "1.000" is 1000, but "1.5" fails because three digits
    // must follow. In English "1,5" and "1.5" both give 1.5.
    const Row rows[] = {
        {"1,5", true, 1.5},     {",5", true, 0.5},       {"1.000", true, 1000.0}, {"1.5", true, std::nullopt},
        {",", true, std::nullopt}, {"", true, std::nullopt}, {"1,5", false, 1.5},  {"1.5", false, 1.5},
        {",5", false, 0.5},     {"22000000", false, 22000000.0}, {"abc", false, std::nullopt},
        {"1,2,3", false, std::nullopt},
    };
    for (const Row& r : rows) {
        Regional::set(r.german ? RegionalSettings::german() : RegionalSettings::english());
        EXPECT_EQ(calc::commaBoxNumber(QString::fromLatin1(r.text)), r.value) << r.text << (r.german ? " DE" : " EN");
    }
    Regional::set(RegionalSettings::english());
    EXPECT_EQ(calc::commaBoxNumber(u"1e39"), 1e39);
    // A single ends near 3.4e38, so 1e39 fits the double above but not this.
    EXPECT_EQ(calc::commaBoxSingle(u"1e39"), std::nullopt);
    EXPECT_EQ(calc::leadingSingle(u"1e39"), std::nullopt);
    // Reading stops at the second point and keeps 1.2; an empty text counts as 0, not as a
    // failure.
    EXPECT_EQ(calc::leadingSingle(u"1.2.3"), 1.2f);
    EXPECT_EQ(calc::leadingSingle(u""), 0.0f);
    Regional::resetToSystem();
}

} // namespace
