// The failure messages every database program gives: in the language of the code, German
// for any other code, with the path where the message names one.
#include "appframe/failuretexts.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureTexts, LanguageOfTheCodeAndGermanOtherwise)
{
    QString text, title;
    appframe::writeFailureMessage(QStringLiteral("UK"), appframe::WriteFailure::ChangedOutside, QStringLiteral("/d/IC.zdt"),
                                  text, title);
    EXPECT_EQ(title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The data file was changed outside the program")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n/d/IC.zdt\n\n")));
    appframe::writeFailureMessage(QStringLiteral("xx"), appframe::WriteFailure::Failed, QStringLiteral("p"), text, title);
    EXPECT_EQ(title, QStringLiteral("Speichern fehlgeschlagen"));
    appframe::saveFailureMessage(QStringLiteral("NL"), QStringLiteral("/x.htm"), text, title);
    EXPECT_EQ(title, QStringLiteral("Bestandsfout"));
    EXPECT_TRUE(text.endsWith(QStringLiteral(":\n\n/x.htm")));
    appframe::printFailureMessage(QStringLiteral("FR"), text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur d'impression"));
}

} // namespace
