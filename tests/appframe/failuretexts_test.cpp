// The failure messages every program gives: in the language of the code, German for any
// other code, with the path where the message names one.
#include "appframe/failuretexts.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureTexts, LanguageOfTheCodeAndGermanOtherwise)
{
    QString text, title;
    appframe::saveFailureMessage(QStringLiteral("NL"), QStringLiteral("/x.htm"), text, title);
    EXPECT_EQ(title, QStringLiteral("Bestandsfout"));
    EXPECT_TRUE(text.endsWith(QStringLiteral(":\n\n/x.htm")));
    appframe::printFailureMessage(QStringLiteral("FR"), text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur d'impression"));
    appframe::printFailureMessage(QStringLiteral("xx"), text, title);
    EXPECT_EQ(title, QStringLiteral("Druckfehler"));
    appframe::settingsFailureMessage(QStringLiteral("UK"), QStringLiteral("/p/Lang.lng"), text, title);
    EXPECT_EQ(title, QStringLiteral("File error"));
    EXPECT_EQ(text, QStringLiteral("The setting could not be saved and holds only until the program ends:\n\n/p/Lang.lng"));
}

} // namespace
