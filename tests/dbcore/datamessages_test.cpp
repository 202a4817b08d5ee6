// The messages every database program gives about its data file and picture folder: in the
// language of the code, German for any other code, with the path where the message names one.
#include "dbcore/datamessages.h"

#include <gtest/gtest.h>

namespace {

TEST(DataMessages, LanguageOfTheCodeAndGermanOtherwise)
{
    QString text, title;
    dbcore::writeFailureMessage(QStringLiteral("UK"), dbdata::WriteFailure::ChangedOutside, QStringLiteral("/d/IC.zdt"),
                                text, title);
    EXPECT_EQ(title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The data file was changed outside the program")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n/d/IC.zdt\n\n")));
    dbcore::writeFailureMessage(QStringLiteral("xx"), dbdata::WriteFailure::Failed, QStringLiteral("p"), text, title);
    EXPECT_EQ(title, QStringLiteral("Speichern fehlgeschlagen"));
    dbcore::writeFailureMessage(QStringLiteral("DE"), dbdata::WriteFailure::Busy, QStringLiteral("/d/Si.zdt"), text, title);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ein anderes Programm speichert die Datendatei gerade")));
}

TEST(DataMessages, DataFileAndPictureMessagesExactly)
{
    QString text, title;
    dbcore::dataFileMessage(QStringLiteral("FR"), QStringLiteral("/x/Dat/Si.zdt"), text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur de fichier"));
    EXPECT_EQ(text, QStringLiteral("Impossible de trouver le fichier \"/x/Dat/Si.zdt\"\n\nCe fichier est indispensable !\n\n\"/x/Dat/Si.zdt\" manque."));
    ASSERT_TRUE(dbcore::pictureMessage(QStringLiteral("UK"), QStringLiteral("/x/Abb"), text, title));
    EXPECT_EQ(title, QStringLiteral("Diagrams not found"));
    EXPECT_EQ(text, QStringLiteral("Could not find the diagram files !\n\nThese files are necessary for using this application !\n\n\"/x/Abb\" missing."));
    // Any other code: the German text, not silence.
    dbcore::dataFileMessage(QStringLiteral("de"), QStringLiteral("/x/Dat/Si.zdt"), text, title);
    EXPECT_EQ(title, QStringLiteral("Dateifehler"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei \"/x/Dat/Si.zdt\" konnte nicht gefunden werden.")));
    EXPECT_FALSE(dbcore::pictureMessage(QStringLiteral("de"), QString(), text, title));
}

TEST(DataMessages, UnreadableDataFileText)
{
    QString text, title;
    dbcore::incompleteReadMessage(QStringLiteral("FR"), true, QStringLiteral("/x/Dat/Si.zdt"), {}, text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur de fichier"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossible de lire le fichier de données :\n\n/x/Dat/Si.zdt\n\n")));
}

TEST(DataMessages, SkippedLinesAreCountedAndNamed)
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
        dbcore::incompleteReadMessage(QString::fromLatin1(c.code), false, QStringLiteral("/x/Dat/Si.zdt"), c.lines, text, title);
        const QStringList parts = text.split(QStringLiteral("\n\n"));
        ASSERT_EQ(parts.size(), 4) << c.code;
        EXPECT_EQ(parts[1], QStringLiteral("/x/Dat/Si.zdt")) << c.code;
        EXPECT_EQ(parts[2], QString::fromUtf8(c.line)) << c.code;
    }
}

} // namespace
