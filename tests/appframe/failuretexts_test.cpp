// The failure messages every database program gives: in the language of the code, German
// for any other code, with the path where the message names one.
#include "appframe/failuretexts.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureTexts, LanguageOfTheCodeAndGermanOtherwise)
{
    QString text, title;
    appframe::writeFailureMessage(QStringLiteral("UK"), dbdata::WriteFailure::ChangedOutside, QStringLiteral("/d/IC.zdt"),
                                  text, title);
    EXPECT_EQ(title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The data file was changed outside the program")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n/d/IC.zdt\n\n")));
    appframe::writeFailureMessage(QStringLiteral("xx"), dbdata::WriteFailure::Failed, QStringLiteral("p"), text, title);
    EXPECT_EQ(title, QStringLiteral("Speichern fehlgeschlagen"));
    appframe::saveFailureMessage(QStringLiteral("NL"), QStringLiteral("/x.htm"), text, title);
    EXPECT_EQ(title, QStringLiteral("Bestandsfout"));
    EXPECT_TRUE(text.endsWith(QStringLiteral(":\n\n/x.htm")));
    appframe::printFailureMessage(QStringLiteral("FR"), text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur d'impression"));
    appframe::writeFailureMessage(QStringLiteral("DE"), dbdata::WriteFailure::Busy, QStringLiteral("/d/Si.zdt"), text, title);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ein anderes Programm speichert die Datendatei gerade")));
    appframe::settingsFailureMessage(QStringLiteral("UK"), QStringLiteral("/p/Lang.lng"), text, title);
    EXPECT_EQ(title, QStringLiteral("File error"));
    EXPECT_EQ(text, QStringLiteral("The setting could not be saved and holds only until the program ends:\n\n/p/Lang.lng"));
}

TEST(FailureTexts, DataFileAndPictureMessagesExactly)
{
    QString text, title;
    appframe::dataFileMessage(QStringLiteral("FR"), QStringLiteral("/x/Dat/Si.zdt"), text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur de fichier"));
    EXPECT_EQ(text, QStringLiteral("Impossible de trouver le fichier \"/x/Dat/Si.zdt\"\n\nCe fichier est indispensable !\n\n\"/x/Dat/Si.zdt\" manque."));
    ASSERT_TRUE(appframe::pictureMessage(QStringLiteral("UK"), QStringLiteral("/x/Abb"), text, title));
    EXPECT_EQ(title, QStringLiteral("Diagrams not found"));
    EXPECT_EQ(text, QStringLiteral("Could not find the diagram files !\n\nThese files are necessary for using this application !\n\n\"/x/Abb\" missing."));
    // Any other code: the German text, not silence.
    appframe::dataFileMessage(QStringLiteral("de"), QStringLiteral("/x/Dat/Si.zdt"), text, title);
    EXPECT_EQ(title, QStringLiteral("Dateifehler"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei \"/x/Dat/Si.zdt\" konnte nicht gefunden werden.")));
    EXPECT_FALSE(appframe::pictureMessage(QStringLiteral("de"), QString(), text, title));
}

TEST(FailureTexts, UnreadableDataFileText)
{
    QString text, title;
    appframe::incompleteReadMessage(QStringLiteral("FR"), true, QStringLiteral("/x/Dat/Si.zdt"), {}, text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur de fichier"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossible de lire le fichier de données :\n\n/x/Dat/Si.zdt\n\n")));
}

TEST(FailureTexts, SkippedLinesAreCountedAndNamed)
{
    struct Case {
        const char* code;
        std::vector<qint64> lines;
        const char* line;
    };
    std::vector<qint64> many;
    for (qint64 i = 1; i <= 25; ++i)
        many.push_back(i * 2);
    const Case cases[] = {
        {"DE", {3}, "Übersprungene Zeilen (1): 3"},
        {"FR", {3, 7}, "Lignes ignorées (2) : 3, 7"},
        {"NL", {12, 40, 41}, "Overgeslagen regels (3): 12, 40, 41"},
        {"UK", many, "Lines skipped (25): 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, \u2026"},
        {"XX", {5}, "Übersprungene Zeilen (1): 5"},
    };
    for (const Case& c : cases) {
        QString text, title;
        appframe::incompleteReadMessage(QString::fromLatin1(c.code), false, QStringLiteral("/x/Dat/Si.zdt"), c.lines, text, title);
        const QStringList parts = text.split(QStringLiteral("\n\n"));
        ASSERT_EQ(parts.size(), 4) << c.code;
        EXPECT_EQ(parts[1], QStringLiteral("/x/Dat/Si.zdt")) << c.code;
        EXPECT_EQ(parts[2], QString::fromUtf8(c.line)) << c.code;
    }
}

} // namespace
