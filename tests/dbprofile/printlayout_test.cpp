#include "dbprofile/printlayout.h"

#include <gtest/gtest.h>

// A printed value with its unit: an empty value prints nothing, and a field without a unit
// prints its value alone, not with a trailing blank. A unit is written in UTF-8, as every
// text of the sources.
TEST(PrintLayout, WithUnit)
{
    const struct {
        const char* value;
        const char* unit;
        const char* printed;
    } cases[] = {{"45", "V", "45 V"}, {"0,1", "A", "0,1 A"}, {"", "V", ""},
                 {"Schließer", nullptr, "Schließer"}, {"12", "", "12"}, {"", nullptr, ""},
                 {"150", "°C", "150 °C"}, {"4,7", "kΩ", "4,7 kΩ"}, {"", "°C", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(dbprofile::withUnit(QString::fromUtf8(c.value), c.unit), QString::fromUtf8(c.printed))
            << c.value << " / " << (c.unit ? c.unit : "nullptr");
}
