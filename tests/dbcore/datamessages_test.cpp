// The messages every database program gives about its data file and picture folder: in the
// language of the code, German for any other code, with the path where the message names one.
#include "dbcore/datamessages.h"
#include "appframe/settingsfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// Both strings are out parameters, overwritten by each call, so the checks after a call see only
// that call's message.
TEST(DataMessages, LanguageOfTheCodeAndGermanOtherwise)
{
    QString text, title;
    dbcore::writeFailureMessage(QStringLiteral("UK"), dbdata::WriteFailure::ChangedOutside, QStringLiteral("/d/IC.zdt"),
                                text, title);
    EXPECT_EQ(title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The data file was changed outside the program")));
    // The path stands in a paragraph of its own, between blank lines, and is given as passed in.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n/d/IC.zdt\n\n")));
    dbcore::writeFailureMessage(QStringLiteral("xx"), dbdata::WriteFailure::Failed, QStringLiteral("p"), text, title);
    EXPECT_EQ(title, QStringLiteral("Speichern fehlgeschlagen"));
    dbcore::writeFailureMessage(QStringLiteral("DE"), dbdata::WriteFailure::Busy, QStringLiteral("/d/Si.zdt"), text, title);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ein anderes Programm speichert die Datendatei gerade")));
}

// Compares whole texts, so a changed space or line break fails here as well. The French text keeps
// its space before the exclamation mark, and the path appears in it twice.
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
    // The result says whether there is a message to show. With an empty folder name there is none
    // here, so a caller has to look at it before using the strings.
    EXPECT_FALSE(dbcore::pictureMessage(QStringLiteral("de"), QString(), text, title));
}

// The flag true means the file could not be read at all. There are then no skipped lines to pass,
// and the error number 0 stands for an unknown reason.
TEST(DataMessages, UnreadableDataFileText)
{
    QString text, title;
    dbcore::incompleteReadMessage(QStringLiteral("FR"), true, QStringLiteral("/x/Dat/Si.zdt"), {}, 0, text, title);
    EXPECT_EQ(title, QStringLiteral("Erreur de fichier"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossible de lire le fichier de données :\n\n/x/Dat/Si.zdt\n\n")));
}

TEST(DataMessages, SkippedLinesAreCountedAndNamed)
{
    struct Case {
        const char* code;
        // Line numbers in the file, in the order in which the message lists them.
        std::vector<qint64> lines;
        const char* line;
    };
    // Twenty-five even numbers, 2 to 50, to go past the length of the printed list: the message
    // names the first twenty, up to 40, and ends in an ellipsis, while the count in brackets still
    // says 25.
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
        // The flag false means the file was read but some lines were left out, so the third
        // paragraph names lines, not a reason.
        dbcore::incompleteReadMessage(QString::fromLatin1(c.code), false, QStringLiteral("/x/Dat/Si.zdt"), c.lines, 0, text,
                                      title);
        // Blank lines part the message into an opening, the path, the skipped lines and a closing
        // paragraph. The ASSERT on the number of parts guards the indexing below it.
        const QStringList parts = text.split(QStringLiteral("\n\n"));
        ASSERT_EQ(parts.size(), 4) << c.code;
        EXPECT_EQ(parts[1], QStringLiteral("/x/Dat/Si.zdt")) << c.code;
        // Decoded as UTF-8 because the expected lines hold umlauts, accents and the ellipsis.
        EXPECT_EQ(parts[2], QString::fromUtf8(c.line)) << c.code;
    }
}

// A file that could not be read says why, after a label in the language of the code (German
// for any other code): the common reasons in that language too, whatever the system's
// locale, the rest in the system's own words. Without an error number, no reason is made up.
TEST(DataMessages, AnUnreadFileGivesItsReasonInTheProgramsLanguage)
{
    struct Case {
        const char* code;
        int error;
        const char* reason;  // nullptr: no reason line; "": the system's words
    };
    // EACCES and EPERM both read as a missing permission. ENOMEM and ENXIO have no wording of the
    // program's own and show the fallback to the system's text. ELOOP and EIO come in more than
    // one language, so a reason fixed to one language would fail.
    const Case cases[] = {
        {"DE", EACCES, "Grund: Keine Berechtigung"},
        {"FR", EPERM, "Raison : Permission refusée"},
        {"FR", EISDIR, "Raison : C'est un dossier"},
        {"NL", ENOENT, "Reden: Bestand niet gevonden"},
        {"UK", EFBIG, "Reason: File too large"},
        {"XX", EIO, "Grund: Ein-/Ausgabefehler"},
        {"NL", EIO, "Reden: Invoer-/uitvoerfout"},
        {"DE", ELOOP, "Grund: Eine Schleife symbolischer Verknüpfungen"},
        {"UK", ELOOP, "Reason: A loop of symbolic links"},
        {"NL", ENOMEM, ""},
        {"DE", ENXIO, ""},
        {"UK", 0, nullptr},
    };
    for (const Case& c : cases) {
        QString text, title;
        dbcore::incompleteReadMessage(QString::fromLatin1(c.code), true, QStringLiteral("/x/Dat/Si.zdt"), {}, c.error, text,
                                      title);
        const QStringList parts = text.split(QStringLiteral("\n\n"));
        // The reason is a paragraph of its own: with one there are four parts, and without one the
        // message closes right after the path.
        ASSERT_EQ(parts.size(), c.reason ? 4 : 3) << c.code << " " << text.toStdString();
        EXPECT_EQ(parts[1], QStringLiteral("/x/Dat/Si.zdt")) << c.code;
        // Error 0 has no reason paragraph, so parts[2] is already the closing text and must not be
        // compared.
        if (!c.reason)
            continue;
        // languageIndex gives 1 for FR, 2 for NL and 3 for UK; anything else, such as DE or XX,
        // takes the German label.
        const QString label = appframe::languageIndex(QString::fromLatin1(c.code)) == 1   ? QStringLiteral("Raison : ")
                              : appframe::languageIndex(QString::fromLatin1(c.code)) == 2 ? QStringLiteral("Reden: ")
                              : appframe::languageIndex(QString::fromLatin1(c.code)) == 3 ? QStringLiteral("Reason: ")
                                                                                          : QStringLiteral("Grund: ");
        // A reason in the table already includes its label and is compared as it stands. For the
        // empty ones the label is joined to strerror, asked at run time because its words depend
        // on the system and its locale.
        const QString expected = *c.reason ? QString::fromUtf8(c.reason) : label + QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_EQ(parts[2], expected) << c.code << " " << c.error;
    }
}

// A store that wrote the file but could not flush its folder is told as what it is: written,
// not yet known to be safe; never as a failed write.
TEST(FailureTexts, AWriteNotKnownToBeSafeIsToldSoInEachLanguage)
{
    // Only the first sentence and the path after it are fixed here; the rest of the message may be
    // reworded without touching this table.
    const QList<QPair<QString, QString>> firstLines{
        {QStringLiteral("DE"), QStringLiteral("Die Datendatei wurde geschrieben, aber es ist noch nicht sicher, dass sie auf dem Datenträger steht:")},
        {QStringLiteral("FR"), QStringLiteral("Le fichier de données a été écrit, mais il n'est pas encore certain qu'il soit sur le disque :")},
        {QStringLiteral("NL"), QStringLiteral("Het gegevensbestand is geschreven, maar het is nog niet zeker dat het op de schijf staat:")},
        {QStringLiteral("UK"), QStringLiteral("The data file was written, but it is not yet known to be safe on the disk:")},
    };
    for (const auto& [code, first] : firstLines) {
        QString text, title;
        dbcore::writeFailureMessage(code, dbdata::WriteFailure::NotFlushed, QStringLiteral("/d/Si.zdt"), text, title);
        EXPECT_TRUE(text.startsWith(first + QStringLiteral("\n\n/d/Si.zdt\n\n"))) << text.toStdString();
        // The same code and path with a plain failure, for comparison: the two titles must differ,
        // or the window's heading alone would suggest that nothing was written.
        QString failedText, failedTitle;
        dbcore::writeFailureMessage(code, dbdata::WriteFailure::Failed, QStringLiteral("/d/Si.zdt"), failedText, failedTitle);
        EXPECT_NE(title, failedTitle);
    }
}

// A data file whose name holds a folder, a FIFO or a device is no ordinary file, and the
// start says so rather than calling it missing.
TEST(FailureTexts, ADataFileThatIsNoOrdinaryFileIsNotCalledMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Makes a folder under the data file's name. It also creates Dat, which the FIFO and the link
    // below need, so it has to come first.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Dat/Si.zdt"))));
    // Opening a FIFO to read blocks until a writer comes, and none does here. The check therefore
    // has to tell the kind of file before any blocking open, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Dat/Ge.zdt"))).constData(), 0600), 0);
    // The link itself is harmless; what counts is the device it leads to, so the check has to
    // follow links.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("Dat/FET.zdt"))));
    for (const char* name : {"Si.zdt", "Ge.zdt", "FET.zdt"}) {
        const QString path = dir.filePath(QStringLiteral("Dat/") + QLatin1String(name));
        const appframe::StepResult de = dbcore::requireDataFile(QStringLiteral("DE"), path);
        EXPECT_FALSE(de.ok);
        // The whole German text is compared, with the path in the platform's separators as the
        // message shows it. The other languages are only probed for the words that matter.
        EXPECT_EQ(de.text, QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner, "
                                          "ein Gerät oder eine Pipe).\n\nDiese Datei ist zur Verwendung dieser Anwendung "
                                          "notwendig !")
                               .arg(QDir::toNativeSeparators(path)));
        // "manque" is the word that ends the French message for a missing file.
        EXPECT_FALSE(dbcore::requireDataFile(QStringLiteral("FR"), path).text.contains(QStringLiteral("manque")));
        EXPECT_TRUE(dbcore::requireDataFile(QStringLiteral("UK"), path).text.contains(QStringLiteral("is no ordinary file")));
    }
    // The counterpart: nothing was created under this name, so the text for a missing file is
    // still the right one.
    const appframe::StepResult missing = dbcore::requireDataFile(QStringLiteral("DE"), dir.filePath(QStringLiteral("Dat/IC.zdt")));
    EXPECT_TRUE(missing.text.contains(QStringLiteral("konnte nicht gefunden werden")));
}

// A loop of symbolic links at the data file's name (a link to itself, or two that lead to
// each other) is told as a loop, in the program's language, never as a missing file.
TEST(FailureTexts, ALoopOfLinksAtTheDataFilesNameIsToldAsALoop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Dat"))));
    // The first argument is the link's target and the second its name. A relative target is
    // resolved from the link's own folder, so this link leads to itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("Si.zdt"), dir.filePath(QStringLiteral("Dat/Si.zdt"))));
    // B.zdt does not exist yet, which is no obstacle: a link may be made before its target. The
    // next line closes the circle.
    ASSERT_TRUE(QFile::link(QStringLiteral("B.zdt"), dir.filePath(QStringLiteral("Dat/A.zdt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("A.zdt"), dir.filePath(QStringLiteral("Dat/B.zdt"))));
    // A.zdt stands for the pair, since following it passes through B.zdt and back. Following a
    // loop fails, so a plain test for existence reports no file, and the loop has to be told apart
    // from that by its error.
    for (const char* name : {"Si.zdt", "A.zdt"}) {
        const QString path = dir.filePath(QStringLiteral("Dat/") + QLatin1String(name));
        const appframe::StepResult de = dbcore::requireDataFile(QStringLiteral("DE"), path);
        EXPECT_FALSE(de.ok);
        EXPECT_EQ(de.title, QStringLiteral("Dateifehler"));
        // The reason line has the same wording as the one incompleteReadMessage gives for ELOOP,
        // so the user reads one text for this fault whether it is met at the start or during a
        // read.
        EXPECT_EQ(de.text, QStringLiteral("Die Datei \"%1\" konnte nicht geöffnet werden.\n\nGrund: Eine Schleife symbolischer "
                                          "Verknüpfungen\n\nDiese Datei ist zur Verwendung dieser Anwendung notwendig !")
                               .arg(QDir::toNativeSeparators(path)));
        const appframe::StepResult uk = dbcore::requireDataFile(QStringLiteral("UK"), path);
        EXPECT_TRUE(uk.text.contains(QStringLiteral("Reason: A loop of symbolic links"))) << uk.text.toStdString();
        // Each language is checked both ways: the loop is named, and the word its missing-file
        // message would use does not appear.
        EXPECT_FALSE(uk.text.contains(QStringLiteral("missing")));
        const appframe::StepResult fr = dbcore::requireDataFile(QStringLiteral("FR"), path);
        EXPECT_TRUE(fr.text.contains(QStringLiteral("Raison : Une boucle de liens symboliques"))) << fr.text.toStdString();
        EXPECT_FALSE(fr.text.contains(QStringLiteral("manque")));
        const appframe::StepResult nl = dbcore::requireDataFile(QStringLiteral("NL"), path);
        EXPECT_TRUE(nl.text.contains(QStringLiteral("Reden: Een lus van symbolische koppelingen"))) << nl.text.toStdString();
        EXPECT_FALSE(nl.text.contains(QStringLiteral("ontbreekt")));
    }
}

} // namespace
