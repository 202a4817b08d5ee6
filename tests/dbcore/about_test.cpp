/*
 * These tests run the about box inside the real main window: the fixture installs a language file
 * and records, start() gives the window, and the menu action opens the box. The labels are then
 * read for title, version and counts, and the main window is watched for being disabled and
 * enabled again. A closed box is only marked for deletion, so tests that open another one first
 * run the pending deletes. The program title is set outside the fixture object and has to be reset
 * after each test. A last group checks the background picture by itself.
 */
#include "Quarvo/silicon.h"
#include "appframe/aboutbox.h"
#include "dbcore/dbfixture.h"
#include "dbcore/formabout.h"
#include "support/windowshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using dbcore::FormAbout;
using dbcore::Form1;

namespace {

// Each row has twelve tab-separated fields, with types T00001, T00002 and so on. For n = 0 the
// data is empty, which the empty-list cases use.
QByteArray records(int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += QStringLiteral("\tT%1\tnpn\tNo\t45\t0,1\t0,5\t200\tt01\tTO92\t\t0\r\n").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
    return out;
}

class AboutBox : public DbProgramFixture {
protected:
    // The profile is chosen in the constructor because that runs before any SetUp, so the base
    // fixture finds it already in place.
    AboutBox() { m_profile = &quarvo::siliconProfile(); }

    void SetUp() override
    {
        DbProgramFixture::SetUp();
        platform::AppInfo::setTitle(QStringLiteral("Zerurizo Vureruveduda"));
    }
    void TearDown() override
    {
        // The title is static program state and would otherwise carry over into the next test.
        platform::AppInfo::setTitle(QString());
        DbProgramFixture::TearDown();
    }

    // The files hold just two bytes and are no readable pictures, so a count that includes them
    // can only go by file name.
    void writePictures(const QStringList& names)
    {
        for (const QString& n : names)
            writeFile(QStringLiteral("Abb/") + n, "BM");
    }

    // The trigger returns while the box is still open, so the caller can inspect it at once. Check
    // the result before use: aboutBox() is null when no box is open.
    FormAbout* openAbout(Form1* f)
    {
        f->control<QAction>("M4About")->trigger();
        return f->aboutBox();
    }

    // Runs the deferred deletes, so an unloaded box is gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// One run of the count test. The name becomes part of the test name, so it must be unique and hold
// only letters, digits and underscores.
struct CountCase {
    const char* name;
    QByteArray lang;
    const char* switchTo;    // a language chosen at run time before opening, or nullptr
    bool english;            // English regional settings, German otherwise
    int records;
    QString title;
    QString label4;
    QString label5;
};

class AboutBoxCounts : public AboutBox, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AboutBoxCounts, TitleAndCountsFollowLanguageAndRegion)
{
    const CountCase& c = GetParam();
    // The region is set before the program starts and apart from the language; it decides the
    // digit grouping.
    if (c.english)
        platform::Regional::set(platform::RegionalSettings::english());
    install(c.lang, records(c.records));
    // With the placeholder Abb00.bmp: three pictures by the pattern; the rest do not count.
    writePictures({QStringLiteral("t01.bmp"), QStringLiteral("ts5.bmp"), QStringLiteral("x1.bmp"),
                   QStringLiteral(".t02.bmp"), QStringLiteral("t1.txt")});
    // A folder whose name fits the pattern must not be counted as a picture.
    QDir(dir.path()).mkpath(QStringLiteral("Abb/t03.bmp"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    if (c.switchTo) {
        // Any value other than "FR" picks English here, so a case for a further language needs its
        // own branch.
        if (QString::fromLatin1(c.switchTo) == QLatin1String("FR"))
            f->control<QAction>("M3LangFR")->trigger();
        else
            f->control<QAction>("M3LangUK")->trigger();
    }

    FormAbout* box = openAbout(f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), c.title);
    EXPECT_EQ(box->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Zerurizo Vureruveduda"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label2")->caption(), QStringLiteral("Version: 4.0.0"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label3")->caption(), appframe::copyrightNotice());
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), c.label4);
    EXPECT_EQ(box->control<platform::VbLabel>("Label5")->caption(), c.label5);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The expected 3 is t01, ts5 and the placeholder. With 1234 records the count reads "1.234" or
// "1,234" by region, while an empty list leaves the number out. An unknown code gives the German
// title and "#" for both counts, until a language is chosen from the menu.
INSTANTIATE_TEST_SUITE_P(
    Languages, AboutBoxCounts,
    ::testing::Values(
        CountCase{"german", "DE\r\n", nullptr, false, 1234, "Über [Lumora]", "Bauteile: 1.234", "Abbildungen: 3"},
        CountCase{"english", "UK\r\n", nullptr, true, 1234, "About [Lumora]", "Components: 1,234", "Diagrams: 3"},
        CountCase{"empty_list_shows_nothing", "DE\r\n", nullptr, false, 0, "Über [Lumora]", "Bauteile: ", "Abbildungen: 3"},
        CountCase{"dutch", "NL\r\n", nullptr, false, 7, "Over [Lumora]", "Onderdelen: 7", "Afbeeldingen: 3"},
        CountCase{"french_after_switch", "DE\r\n", "FR", false, 2, "À propos de [Lumora]", "Composants: 2", "Dessins: 3"},
        CountCase{"no_known_code", "EN\r\n", nullptr, false, 0, "Über [Lumora]", "#", "#"},
        CountCase{"first_choice_after_unknown_code", "EN\r\n", "UK", true, 0, "About [Lumora]", "Components: ", "Diagrams: 3"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(AboutBox, DisablesMainWindowUntilClosedEitherWay)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isEnabled());

    // OK
    FormAbout* box = openAbout(f);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
    // Without a parent widget the box is outside the main window's child tree, so neither
    // disabling nor deleting that window reaches it through Qt's parent links.
    EXPECT_EQ(box->parentWidget(), nullptr);
    // Every visible control lies inside the window.
    for (QWidget* w : {static_cast<QWidget*>(box->control<platform::VbCommandButton>("cmdOK")), static_cast<QWidget*>(box->control<platform::VbLabel>("Label5"))})
        EXPECT_TRUE(box->rect().contains(w->geometry()));
    EXPECT_FALSE(box->control<platform::VbFileListBox>("File1")->isVisible());
    QTest::mouseClick(box->control<platform::VbCommandButton>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(f->isEnabled());
    // The owner forgets the box on closing, before the object itself is deleted. The old pointer
    // is not used again after this.
    EXPECT_EQ(f->aboutBox(), nullptr);
    settle();

    // The close box
    box = openAbout(f);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(f->isEnabled());
    box->close();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->aboutBox(), nullptr);
    settle();

    // Enter presses OK
    box = openAbout(f);
    ASSERT_NE(box, nullptr);
    // The key goes to the box, not to the button, so this tests the default button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->aboutBox(), nullptr);
}

TEST_F(AboutBox, EachOpeningCountsAnew)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    FormAbout* box = openAbout(f);
    ASSERT_NE(box, nullptr);
    // The first opening gives the base values: three records and one picture, before this test has
    // written any.
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Bauteile: 3"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label5")->caption(), QStringLiteral("Abbildungen: 1"));
    box->control<platform::VbCommandButton>("cmdOK")->click();
    settle();

    // The record is removed from the list in memory, not from the data file, so the count must
    // come from the live list. The upper-case "T5a.BMP" counts too, which shows that the pattern
    // ignores letter case.
    f->control<platform::VbListView>("ListView1")->records()->remove(0);
    writePictures({QStringLiteral("T5a.BMP")});
    box = openAbout(f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Bauteile: 2"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label5")->caption(), QStringLiteral("Abbildungen: 2"));
}

// The box takes the keyboard when it opens, so Enter presses OK; no trace of the picture
// runs behind any of its texts, in any language, with or without the picture count.
TEST_F(AboutBox, TakesTheKeyboardAndEveryTextStandsClearOfTheTraces)
{
    // Four digits with a grouping mark make the component caption longer than a small count would,
    // which is harder to keep clear of the traces.
    install(QByteArray("NL\r\n"), records(1234));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    for (const char* item : {"M3LangDE", "M3LangFR", "M3LangNL", "M3LangUK"}) {
        auto* lang = qobject_cast<QAction*>(f->control(QString::fromLatin1(item)));
        ASSERT_NE(lang, nullptr) << item;
        lang->trigger();
        FormAbout* box = openAbout(f);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(testsupport::labelsOverDrawing(box, appframe::aboutBackground()), QStringList()) << lang->text().toStdString();
        testsupport::pressEnterInOpenedWindow(box, f);
        EXPECT_EQ(f->aboutBox(), nullptr);
        EXPECT_TRUE(f->isEnabled());
        settle();
    }
}

TEST(AboutBackground, DarkPictureOfTheDesignedSize)
{
    const QImage img = appframe::aboutBackground();
    // The size comes first because a null image has no pixels: the loop below would run zero times
    // and pass.
    ASSERT_EQ(img.size(), QSize(465, 233));
    // Dark enough everywhere for white text.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            ASSERT_LT(qGray(img.pixel(x, y)), 110) << x << "," << y;
}

} // namespace

// A main window that goes takes its open about box with it; a box whose owner has gone
// closes without reaching back into it.
TEST_F(AboutBox, GoesWithTheMainWindow)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // A QPointer turns null when its object is destroyed, so the box can still be asked about
    // after its owner has gone. The plain pointer f must not be used after dropMainWindow().
    QPointer<FormAbout> box = openAbout(f);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    dropMainWindow();
    // Before the pending deletes run, the box may be gone already or merely hidden; after settle()
    // it must be gone.
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    settle();
    EXPECT_TRUE(box.isNull());
}
