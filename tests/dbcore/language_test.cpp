#include "Quarvo/silicon.h"
#include "dbcore/dbfixture.h"
#include "dbprofile/captions.h"
#include "support/accessnames.h"

#include <QDir>

using dbcore::Form1;

namespace {

class LanguageSwitch : public DbProgramFixture {
protected:
    LanguageSwitch() { m_profile = &quarvo::siliconProfile(); }

    // The 24 captions of the window, read from the controls in table order.
    static QStringList windowCaptions(Form1* f)
    {
        return {Form1::caption(f->control<menukit::VbMenu>("Menü1")), Form1::caption(f->control<QAction>("M1New")),      Form1::caption(f->control<menukit::VbMenu>("M1Print")),
                Form1::caption(f->control<QAction>("M1Datasheet")), Form1::caption(f->control<QAction>("M1PrintList")), Form1::caption(f->control<QAction>("M1Exit")),
                Form1::caption(f->control<menukit::VbMenu>("Menü2")), Form1::caption(f->control<QAction>("M2Edit")),     Form1::caption(f->control<QAction>("M2Del")),
                Form1::caption(f->control<menukit::VbMenu>("Menü3")), Form1::caption(f->control<QAction>("M3ListView")), Form1::caption(f->control<menukit::VbMenu>("M3Lang")),
                Form1::caption(f->control<QAction>("M4Help")), Form1::caption(f->control<QAction>("M4About")),   f->windowTitle(),
                f->control<platform::VbFrame>("Frame2")->caption(),     f->control<platform::VbLabel>("Label1")->caption(),          f->control<platform::VbFrame>("Frame3")->caption(),
                f->control<platform::VbLabel>("Label2")->caption(),     f->control<platform::VbLabel>("Label6")->caption(),          f->control<platform::VbLabel>("Label7")->caption(),
                f->control<platform::VbCommandButton>("cmdCancel")->caption(),
                         f->control<platform::VbCommandButton>("cmdPSuch")->caption(),
                               f->control<platform::VbCheckBox>("chk100")->text()};
    }

    static QList<int> widths(Form1* f)
    {
        QList<int> out;
        const auto* records = f->control<platform::VbListView>("ListView1")->records();
        for (int k = 0; k < records->columnHeaderCount(); ++k)
            out << records->column(k).widthTwips;
        return out;
    }

    static QAction* item(Form1* f, const QString& code)
    {
        if (code == QLatin1String("DE"))
            return f->control<QAction>("M3LangDE");
        if (code == QLatin1String("FR"))
            return f->control<QAction>("M3LangFR");
        if (code == QLatin1String("NL"))
            return f->control<QAction>("M3LangNL");
        return f->control<QAction>("M3LangUK");
    }

    // Everything a switch to code leaves in the window, checked against the tables.
    void expectLanguage(Form1* f, const QString& code, const char* step)
    {
        SCOPED_TRACE(step);
        const dbprofile::CaptionSet* set = dbprofile::captionSet(f->profile(), code);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(f->control<platform::VbLabel>("lblLang")->caption(), code);
        EXPECT_EQ(f->langCode(), code);
        for (const char* c : {"DE", "FR", "NL", "UK"})
            EXPECT_EQ(item(f, QString::fromLatin1(c))->isChecked(), code == QLatin1String(c)) << c;

        QStringList expected;
        for (const dbprofile::Caption& c : set->captions)
            expected << c.text;
        // At run time the German window carries the program's short name.
        if (code == QLatin1String("DE"))
            expected[14] = QStringLiteral("Quarvo");
        const QStringList actual = windowCaptions(f);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(actual[i], expected[i]) << "caption row " << i + 1;

        EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture(), dbprofile::headingPicture(f->profile(), *set, 1));
        EXPECT_EQ(f->control<platform::VbPicture>("Image2")->picture(), dbprofile::headingPicture(f->profile(), *set, 2));
        EXPECT_EQ(headers(f), set->headers);
        EXPECT_EQ(readFile(QStringLiteral("Lang.lng")), code.toLatin1() + "\r\n");

        // A screen reader speaks the record's boxes by the strips' captions above them, and
        // the search box by the caption of its frame, in the new language.
        using accessnames::spokenName;
        EXPECT_EQ(spokenName(f->control<QWidget>("txtPol")), set->strip1[0]);
        EXPECT_EQ(spokenName(f->control<QWidget>("txtU")), set->strip1[1]);
        EXPECT_EQ(accessnames::captionOf(f->control<QWidget>("cboCase2")), set->strip1[5]);
        EXPECT_EQ(spokenName(f->control<QWidget>("txtRep")), set->strip2[0]);
        EXPECT_EQ(spokenName(f->control<QWidget>("txtMenge")), set->strip2[3]);
        EXPECT_EQ(spokenName(f->control<QWidget>("Image1")), set->strip1.join(QStringLiteral(", ")).simplified());
        EXPECT_EQ(spokenName(f->control<QWidget>("txtSuch")),
                  platform::stripMnemonic(f->control<platform::VbFrame>("Frame3")->caption()).simplified());

        // The criteria's reset button keeps its one-letter caption and says what it does.
        QWidget* reset = f->control<QWidget>("cmdReset");
        EXPECT_EQ(spokenName(reset), QStringLiteral("R"));
        QAccessibleInterface* spokenReset = QAccessible::queryAccessibleInterface(reset);
        ASSERT_NE(spokenReset, nullptr);
        const QString resets = code == QLatin1String("FR")   ? QString::fromUtf8("Réinitialise les critères")
                               : code == QLatin1String("NL") ? QStringLiteral("Zet de criteria terug")
                               : code == QLatin1String("UK") ? QStringLiteral("Resets the criteria")
                                                             : QString::fromUtf8("Setzt die Kriterien zurück");
        EXPECT_EQ(spokenReset->text(QAccessible::Description), resets);
    }
};

TEST_F(LanguageSwitch, EveryLanguageAndBackRelabelsTheWindow)
{
    // A second line in Lang.lng: the first switch replaces the whole file.
    install(QByteArray("DE\r\nFR\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    clickRecord(f, 1);
    ASSERT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BD139"));
    const QList<int> widthsAtStart = widths(f);
    ASSERT_EQ(widthsAtStart.size(), 11);
    EXPECT_EQ(f->langCode(), QStringLiteral("DE"));

    // Through the menu items, the language in use chosen again included.
    const char* steps[] = {"FR", "NL", "UK", "DE", "DE", "FR", "UK"};
    for (const char* code : steps) {
        item(f, QString::fromLatin1(code))->trigger();
        expectLanguage(f, QString::fromLatin1(code), code);
        // Nothing else changes: columns, records, the shown record.
        EXPECT_EQ(widths(f), widthsAtStart);
        EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
        EXPECT_EQ(f->control<platform::VbListView>("ListView1")->selectedRow(), 1);
        EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BD139"));
        EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("3"));
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The data file keeps 12 fields per record after the switches.
    EXPECT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Si.zdt")), threeRecords());
}

TEST_F(LanguageSwitch, FirstChoiceAfterStartWithoutCaptionSetAddsTheColumns)
{
    install(QByteArray("xx\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 0);
    ASSERT_TRUE(f->control<platform::VbLabel>("lblLang")->caption().isEmpty());

    f->control<QAction>("M3LangFR")->trigger();
    expectLanguage(f, QStringLiteral("FR"), "first choice");
    const QList<int> w = widths(f);
    ASSERT_EQ(w.size(), 11);
    // Column units 3,1,1,1,1,1,2,1,1,6,2 of (9615 - 255) / 25 twips, as at start-up.
    EXPECT_EQ(w[0], 1123);
    EXPECT_EQ(w[1], 374);
    EXPECT_EQ(w[9], 2246);
    EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->records()->column(0).centred);
    EXPECT_TRUE(f->control<platform::VbListView>("ListView1")->records()->column(1).centred);

    // A later choice relabels the same 11 columns.
    f->control<QAction>("M3LangNL")->trigger();
    expectLanguage(f, QStringLiteral("NL"), "second choice");
    EXPECT_EQ(widths(f), w);

    // The read at start took every record by the record layout, so the list shows them
    // in the new columns and a rewrite gives the file back as it was.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
    EXPECT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Si.zdt")), threeRecords());
}

TEST_F(LanguageSwitch, RewritesLangFileOfAnyLetterCase)
{
    install(std::nullopt, threeRecords());
    writeFile(QStringLiteral("lang.LNG"), "NL\r\n");
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->control<platform::VbLabel>("lblLang")->caption(), QStringLiteral("NL"));

    f->control<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(readFile(QStringLiteral("lang.LNG")), QByteArray("UK\r\n"));
    const QStringList langFiles = QDir(dir.path()).entryList({QStringLiteral("*.lng")}, QDir::Files);
    EXPECT_EQ(langFiles, QStringList{QStringLiteral("lang.LNG")});
}

TEST_F(LanguageSwitch, UnwritableLangFileStillSwitchesTheRunningProgramAndIsTold)
{
    install(std::nullopt, threeRecords());
    // A folder in the file's place: Lang.lng cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Lang.lng")));
    Form1* f = start();
    ASSERT_NE(f, nullptr);

    f->control<QAction>("M3LangUK")->trigger();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Lang.lng"))).isDir());
    EXPECT_EQ(f->control<platform::VbLabel>("lblLang")->caption(), QStringLiteral("UK"));
    EXPECT_EQ(f->langCode(), QStringLiteral("UK"));
    EXPECT_TRUE(f->control<QAction>("M3LangUK")->isChecked());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Silicon transistors"));
    EXPECT_EQ(headers(f), dbprofile::captionSet(f->profile(), QStringLiteral("UK"))->headers);
    // The user is told, in the new language, that the choice holds for this run only.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("File error"));
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("The setting could not be saved")));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("Lang.lng")));
}

} // namespace
