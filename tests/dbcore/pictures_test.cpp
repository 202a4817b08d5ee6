/*
 * Drives the picture chooser of the main window and checks what a screen reader is told of the
 * picture shown. The chooser tests begin with startWith(), which writes records and coloured
 * bitmaps, starts the program and shows the first record. They then open the chooser for the
 * record's picture or for the search criterion, reach it through WindowProbe, pick a file with
 * clickFile() and close it. The outcome is read from the two picture labels, the colour in
 * Picture1 and the main window's enabled state. A closed chooser is deleted later, so settle()
 * follows each closing. The last tests compare diagramDescription() with fixed texts, then with
 * the accessible description of Picture1 in the database programs.
 */
#include "dbfixture.h"
#include "support/focuscheck.h"
#include "support/testsupport.h"

#include "dbcore/diagramtexts.h"
#include "dbcore/formpic.h"
#include "programs.h"
#include "platform/gui/twips.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QMenu>
#include <functional>
#include <QTest>

using dbcore::Form1;
using dbcore::FormPic;

namespace {

// An installation with four bitmaps in the picture folder, each its own colour so the
// picture box tells which one it shows: three that the chooser offers and one it must not.
class Pictures : public DbProgramFixture {
protected:
    // Leaves the program in display mode with the first record shown, so its picture t01 makes
    // Picture1 red. The result can be null when the program does not start, which is why each
    // caller asserts it first.
    Form1* startWith(const QByteArray& lang = QByteArray("DE\r\n"))
    {
        install(lang, threeRecords());
        // The colours tell the files apart later: white is Abb00, red t01, green ts5. The blue x1
        // is the file the chooser has to leave out. All four are on disk before the start and the
        // record click, so t01 can be loaded when the record is shown.
        bitmap("Abb/Abb00.bmp", Qt::white);
        bitmap("Abb/t01.bmp", Qt::red);
        bitmap("Abb/ts5.bmp", Qt::green);
        bitmap("Abb/x1.bmp", Qt::blue);
        Form1* f = start();
        if (f) {
            clickRecord(f, 0);   // BC547B, picture t01
        }
        return f;
    }

    // QImage::save creates no folders, so the target folder has to exist already. The ASSERT
    // leaves just this helper when saving fails; startWith() still goes on.
    void bitmap(const char* rel, Qt::GlobalColor colour)
    {
        // BMP stores the pixels without loss, so the colour read back later can be compared
        // exactly.
        QImage img(12, 12, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path(QString::fromLatin1(rel)), "BMP"));
    }

    // One pixel is enough, because each bitmap is filled with a single colour.
    static QColor shown(Form1* f) { return f->control<platform::VbPicture>("Picture1")->picture().pixelColor(0, 0); }

    // Clicks a file of the open chooser by name.
    static void clickFile(FormPic* pic, const QString& name)
    {
        auto* File1 = pic->control<platform::VbFileListBox>("File1");
        for (int i = 0; i < File1->ListCount(); ++i)
            if (File1->List(i) == name) {
                // Setting the index stands for the user's click: the tests rely on it to show the
                // preview and enable OK.
                File1->setListIndex(i);
                return;
            }
        // FAIL returns from this helper alone. The calling test is marked as failed but runs on
        // with nothing newly chosen.
        FAIL() << "not listed: " << name.toStdString();
    }

    // Lets the unloaded chooser's deferred deletion run.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Checks the chooser as it opens, before any file is picked.
TEST_F(Pictures, ListsOnlyMatchingFilesAndWaitsForAClickBeforeOk)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    auto* File1 = pic->control<platform::VbFileListBox>("File1");
    // Four bitmaps are in the folder and three are listed: x1.bmp is missing, and the others come
    // in alphabetical order.
    EXPECT_EQ(File1->ListCount(), 3);
    EXPECT_EQ(File1->List(0), QStringLiteral("Abb00.bmp"));
    EXPECT_EQ(File1->List(1), QStringLiteral("t01.bmp"));
    EXPECT_EQ(File1->List(2), QStringLiteral("ts5.bmp"));
    // No file is preselected, and OK is disabled to match, so the chooser cannot be confirmed
    // without a choice.
    EXPECT_EQ(File1->FileName(), QString());
    EXPECT_FALSE(pic->control<platform::VbCommandButton>("cmdOK")->isEnabled());
    EXPECT_TRUE(pic->windowFlags() & Qt::WindowStaysOnTopHint);
    // Having no parent, the chooser is not disabled or deleted by Qt along with the main window,
    // which is itself disabled while the chooser is open.
    EXPECT_EQ(pic->parentWidget(), nullptr);
    // Every control lies inside the window except the hidden mode label below it.
    for (const char* name : {"File1", "cmdOK", "cmdCancel"})
        EXPECT_TRUE(pic->rect().contains(pic->control<QWidget>(name)->geometry())) << name;
    // The label is out of view by its position below the client area, not by being hidden. Its
    // caption holds the mode, which the next two tests read.
    EXPECT_GE(pic->control<platform::VbLabel>("lbl1")->y(), pic->height());
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    settle();
}

// Follows one choice for the record's own picture from the click on the label to OK, with two
// previews on the way.
TEST_F(Pictures, RecordModeInEditModeWritesTheRecordPictureLabel)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(shown(f), QColor(Qt::red));

    // In display mode a click on the picture label opens nothing.
    emit f->control<platform::VbLabel>("lblAbb")->Click();
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
    EXPECT_TRUE(f->isEnabled());

    f->control<QAction>("M2Edit")->trigger();
    emit f->control<platform::VbLabel>("lblAbb")->Click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->isVisible());
    EXPECT_FALSE(f->isEnabled());
    // "0" goes with the record's picture and "1" with the search criterion; the label that OK
    // writes differs accordingly.
    EXPECT_EQ(pic->control<platform::VbLabel>("lbl1")->caption(), QStringLiteral("0"));

    clickFile(pic, QStringLiteral("ts5.bmp"));
    // The preview appears in the main window's Picture1 as soon as a file is picked, before OK.
    EXPECT_EQ(shown(f), QColor(Qt::green));   // preview
    EXPECT_TRUE(pic->control<platform::VbCommandButton>("cmdOK")->isEnabled());
    clickFile(pic, QStringLiteral("Abb00.bmp"));
    EXPECT_EQ(shown(f), QColor(Qt::white));
    pic->control<platform::VbCommandButton>("cmdOK")->click();

    // The label takes the file name without its extension. Here the placeholder keeps its name
    // Abb00, whereas in criterion mode it becomes NONE. The criterion label must not change.
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("Abb00"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(shown(f), QColor(Qt::white));
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
    // The pointer is still valid here, since closing hides the chooser and leaves its deletion to
    // settle(). It must not be used after that call.
    EXPECT_FALSE(pic->isVisible());
    settle();
}

// Chooses a criterion, switches it off again with the placeholder, and then compares the chooser's
// position in both modes.
TEST_F(Pictures, CriterionModeWritesThePictureCriterion)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    // No edit is begun first: unlike the record's picture, the criterion can be chosen in display
    // mode.
    emit f->control<platform::VbLabel>("lblAbb2")->Click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(pic->control<platform::VbLabel>("lbl1")->caption(), QStringLiteral("1"));
    // Kept while this chooser is still open, for the comparison with the record mode chooser
    // further down.
    const QPoint criterionPlace = pic->geometry().topLeft();
    clickFile(pic, QStringLiteral("ts5.bmp"));
    pic->control<platform::VbCommandButton>("cmdOK")->click();
    // ts5.bmp becomes the caption ts5 on the criterion label, while the record's label keeps t01.
    // Picture1 stays on the green preview, so for now it shows a different picture from the one
    // the record names.
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("ts5"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("t01"));
    EXPECT_EQ(shown(f), QColor(Qt::green));
    EXPECT_TRUE(f->isEnabled());
    settle();

    // The placeholder switches the criterion off; the preview stays.
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    // Each opening needs a fresh pointer, because the previous chooser was deleted in settle().
    pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    clickFile(pic, QStringLiteral("Abb00.bmp"));
    pic->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(shown(f), QColor(Qt::white));
    settle();

    // Record mode opens at the same place, right of the picture label.
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdAbb")->click();
    pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->geometry().topLeft(), criterionPlace);
    // The label's right edge is mapped to screen coordinates because the geometry of a top-level
    // window is given in them.
    const QPoint labelRight = f->control<platform::VbLabel>("lblAbb")->mapToGlobal(QPoint(f->control<platform::VbLabel>("lblAbb")->width(), 0));
    EXPECT_GT(pic->geometry().x(), labelRight.x());
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    settle();
}

// Takes the three ways of leaving without OK in turn. The labels keep their captions each time,
// but what Picture1 shows afterwards differs.
TEST_F(Pictures, CancelAndCloseBoxKeepTheLabels)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);

    // Cancel in criterion mode with "NONE" finds no picture and keeps the last preview.
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    clickFile(pic, QStringLiteral("ts5.bmp"));
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(shown(f), QColor(Qt::green));
    EXPECT_TRUE(f->isEnabled());
    settle();

    // Cancel in record mode shows the record's picture again after previews.
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdAbb")->click();
    pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    clickFile(pic, QStringLiteral("ts5.bmp"));
    // The label still says t01, so the green preview gives way to red.
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("t01"));
    EXPECT_EQ(shown(f), QColor(Qt::red));
    EXPECT_TRUE(f->isEnabled());
    settle();

    // The close box enables the main window and leaves the last preview.
    f->control<platform::VbCommandButton>("cmdAbb")->click();
    // The edit begun for the previous case is still running, since Cancel in the chooser ended the
    // choice and not the edit. The picture button therefore works without another M2Edit.
    pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    clickFile(pic, QStringLiteral("Abb00.bmp"));
    EXPECT_FALSE(f->isEnabled());
    pic->close();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("t01"));
    // White is the preview of Abb00, although the label says t01: closing this way does not bring
    // the record's picture back as Cancel does.
    EXPECT_EQ(shown(f), QColor(Qt::white));
    settle();
}

TEST_F(Pictures, NothingOpensWhileTheCriterionButtonIsDisabled)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    // Just the button is disabled. The label's Click is then emitted directly, so the label's
    // handler has to heed the state of the button beside it.
    f->control<platform::VbCommandButton>("cmdAbb2")->setEnabled(false);
    emit f->control<platform::VbLabel>("lblAbb2")->Click();
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
    EXPECT_TRUE(f->isEnabled());
}

// However the chooser closes, the record being edited stays in edit mode: the four top
// menus stay disabled (nothing may delete or print the record meanwhile) until the edit ends.
TEST_F(Pictures, TopMenusStayDisabledWhileTheRecordIsEdited)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    // Reads the action that stands for each menu in its menu bar, which is what a user finds
    // enabled or greyed.
    auto menusEnabled = [f] {
        QList<bool> on;
        for (QMenu* m : {f->control<menukit::VbMenu>("Menü1"), f->control<menukit::VbMenu>("Menü2"), f->control<menukit::VbMenu>("Menü3"), f->control<menukit::VbMenu>("Menü4")})
            on << m->menuAction()->isEnabled();
        return on;
    };
    const QList<bool> allOff{false, false, false, false};
    // Each closing carries a name for the failure messages. OK needs a file picked first, as it is
    // disabled until then.
    const std::pair<const char*, std::function<void(FormPic*)>> closings[] = {
        {"OK", [](FormPic* pic) { clickFile(pic, QStringLiteral("ts5.bmp")); pic->control<platform::VbCommandButton>("cmdOK")->click(); }},
        {"Cancel", [](FormPic* pic) { pic->control<platform::VbCommandButton>("cmdCancel")->click(); }},
        {"close box", [](FormPic* pic) { pic->close(); }},
    };
    // Runs the three closings within an edit of the shown record and then within a new record, six
    // openings in all.
    for (const bool newRecord : {false, true}) {
        if (newRecord)
            f->control<QAction>("M1New")->trigger();
        else
            f->control<QAction>("M2Edit")->trigger();
        // The menus have to be off before a chooser opens; otherwise the checks below would say
        // nothing about its closing.
        ASSERT_EQ(menusEnabled(), allOff);
        for (const auto& [how, closeChooser] : closings) {
            f->control<platform::VbCommandButton>("cmdAbb")->click();
            FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
            ASSERT_NE(pic, nullptr) << how;
            closeChooser(pic);
            EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr) << how;
            EXPECT_TRUE(f->isEnabled()) << how;
            EXPECT_EQ(menusEnabled(), allOff) << how << (newRecord ? " (new record)" : " (edit)");
            // Activation is handled through the event loop, so a handler that turned the menus on
            // again would show up only after the events have run.
            QCoreApplication::processEvents();   // activation of the main window
            EXPECT_EQ(menusEnabled(), allOff) << how << " after activation";
            settle();
        }
        // This is the main window's own cmdCancel, not the chooser's button of the same name. It
        // ends the edit, which brings the menus back and lets the second round begin from display
        // mode.
        f->control<platform::VbCommandButton>("cmdCancel")->click();
        EXPECT_EQ(menusEnabled(), (QList<bool>{true, true, true, true}));
    }
}

// The key goes to the file list, which has the focus in real use, so Return has to reach OK from
// there.
TEST_F(Pictures, EnterPressesOkOnceAFileIsChosen)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    QTest::keyClick(pic->control<platform::VbFileListBox>("File1"), Qt::Key_Return);
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), pic);   // OK is still disabled
    clickFile(pic, QStringLiteral("t01.bmp"));
    // The same key now closes the chooser as OK would, and the criterion label receives t01.
    QTest::keyClick(pic->control<platform::VbFileListBox>("File1"), Qt::Key_Return);
    EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("t01"));
    settle();
}

// A language code with the window title and Cancel caption expected for it; the texts are UTF-8.
struct ChooserTexts {
    const char* lang;
    const char* caption;
    const char* cancel;
};

// Takes the installation and helpers from Pictures and adds the language as the test's parameter.
class ChooserLanguage : public Pictures, public ::testing::WithParamInterface<ChooserTexts> {};

TEST_P(ChooserLanguage, SetsCaptionsByLanguage)
{
    const ChooserTexts& c = GetParam();
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    // The program starts in German and the code is put straight into lblLang before the chooser
    // opens. This way codes can be tried that are not among the four languages.
    f->control<platform::VbLabel>("lblLang")->setCaption(QString::fromLatin1(c.lang));
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->windowTitle(), QString::fromUtf8(c.caption));
    // Codes are matched by exact case: "DE" gives Abbrechen, while "de" gives &Abbrechen with its
    // access key. The title is Abbildung for both, so this caption alone tells them apart.
    EXPECT_EQ(pic->control<platform::VbCommandButton>("cmdCancel")->caption(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(pic->control<platform::VbCommandButton>("cmdOK")->caption(), QStringLiteral("&OK"));
    pic->Unload();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Codes, ChooserLanguage,
                         ::testing::Values(ChooserTexts{"DE", "Abbildung", "Abbrechen"},
                                           ChooserTexts{"FR", "Dessin", "Annuler"},
                                           ChooserTexts{"NL", "Afbeelding", "Annuleren"},
                                           ChooserTexts{"UK", "Diagram", "Cancel"},
                                           ChooserTexts{"de", "Abbildung", "&Abbrechen"},
                                           ChooserTexts{"", "Abbildung", "&Abbrechen"}),
                         [](const ::testing::TestParamInfo<ChooserTexts>& info) { return testsupport::testName({info.param.lang}); });

} // namespace

namespace {

// What the record picture tells a listener of the diagram it shows: the package, its leads
// in order and the symbols, in the program's language, from the table the build draws the
// diagrams from; nothing for the placeholder or a picture of the user's own.
struct DiagramTextCase {
    // The bare picture name as a record holds it, without folder or extension.
    const char* picture;
    const char* lang;
    const char* description;
};

// Calls the description function alone, so it needs no window and no installation.
class DiagramText : public ::testing::TestWithParam<DiagramTextCase> {};

TEST_P(DiagramText, SaysThePackageItsLeadsInOrderAndTheSymbols)
{
    const DiagramTextCase& c = GetParam();
    // Both sides are compared as UTF-8, which toStdString() yields and the table's umlauts and
    // accents need.
    EXPECT_EQ(dbcore::diagramDescription(QString::fromLatin1(c.picture), QString::fromLatin1(c.lang)).toStdString(),
              c.description);
}

// The rows cover the ways a text can vary: leads named in order (t04), numbered pins (t13), a case
// or tab that serves as a connection (t08, ts2), unconnected pins that still count (oc07), and an
// output in place of symbols (oc01). French sets a space before each semicolon, and "insulated"
// stays English in the Dutch row.
const DiagramTextCase kDiagramTexts[] = {
    {"t04", "UK", "Package TO18; leads E, B, C; symbols npn and pnp"},
    {"t04", "DE", "Gehäuse TO18; Anschlüsse E, B, C; Symbole npn und pnp"},
    {"t04", "FR", "Boîtier TO18 ; broches E, B, C ; symboles npn et pnp"},
    {"t04", "NL", "Behuizing TO18; aansluitingen E, B, C; symbolen npn en pnp"},
    {"T04", "xx", "Gehäuse TO18; Anschlüsse E, B, C; Symbole npn und pnp"},   // any letter case; German for another code
    {"t08", "UK", "Package TO3; leads B and E; case connected to C; symbols npn and pnp"},
    {"t13", "DE", "Gehäuse SOT89; Pins 1 B, 2 C, 3 E; Kühlfahne an C; Symbole npn und pnp"},
    {"ts2", "UK", "Package TO220; leads B, C, E; tab connected to C; symbol pnp Darlington"},
    {"f05", "FR", "Boîtier SOT23 ; broches 1 G, 2 S, 3 D ; symboles MOSFET canal N et canal P"},
    {"th05", "NL", "Behuizing TO220 insulated; aansluitingen K, A, G; koellip geïsoleerd; symbool thyristor"},
    {"tr02", "UK", "Package TO92; leads A2, G, A1; symbol triac"},
    {"oc01", "UK", "Package DIP4; pins 1 A, 2 K, 3 E, 4 C; output phototransistor"},
    {"oc07", "DE", "Gehäuse DIP6; Pins 1 A, 2 K, 3 n.c., 4 MT1, 5 n.c., 6 MT2; Ausgang Fototriac mit Nulldurchgangsschaltung"},
    {"Abb00", "UK", ""},
    {"x1", "UK", ""},
    {"", "UK", ""},
};

// The cases are named by index because picture names repeat, such as t04 in four languages, and
// test names must be unique.
INSTANTIATE_TEST_SUITE_P(Pictures, DiagramText, ::testing::ValuesIn(kDiagramTexts),
                         [](const auto& info) { return std::to_string(info.index); });

// In every database program with diagrams the record picture describes the diagram of the
// record shown, record after record as the keys step through the list, and speaks again in
// the language chosen from the menu.
class DiagramSpoken : public DbProgramFixture, public ::testing::WithParamInterface<dbtest::DatabaseProgram> {};

// Compares what the picture tells a screen reader with diagramDescription() for the name on the
// label, first while stepping through records in German and then after each change of language.
TEST_P(DiagramSpoken, FollowsTheShownRecordAndTheLanguage)
{
    const dbtest::DatabaseProgram& program = GetParam();
    useProfile(program.profile(), program.panel);
    // The position of the field named Abb in the program's record, used below as the column of the
    // list. It is -1 for a program without pictures, which is then skipped before anything is
    // installed.
    const int column = [&] {
        for (size_t i = 0; i < program.profile().fields.size(); ++i)
            if (program.profile().fields[i].name == QLatin1String("Abb"))
                return int(i);
        return -1;
    }();
    if (column < 0)
        GTEST_SKIP() << program.name << " has no pictures";
    install(QByteArray("DE\r\n"), dbtest::bundledData(program.dataFile));
    // A stand-in bitmap under each name the records give: the description goes by the name.
    const QString folder = pictureFolderName();
    // The folder name depends on the program, and saving an image would not create the folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const platform::RecordListModel* records = f->control<platform::VbListView>("ListView1")->records();
    QImage stand(8, 8, QImage::Format_RGB32);
    stand.fill(Qt::gray);
    // Many records can share a picture, so a name that already has its file is passed over. One
    // grey image serves for all, as this test reads texts and not colours.
    for (int row = 0; row < records->count(); ++row) {
        const QString name = records->subItem(row, column);
        const QString file = path(folder + QLatin1Char('/') + name + QStringLiteral(".bmp"));
        if (!name.isEmpty() && !QFile::exists(file)) {
            ASSERT_TRUE(stand.save(file, "BMP"));
        }
    }
    // Qt gives the keyboard focus to a widget only in the active window, and the Down keys below
    // need the list to have it.
    testsupport::showActive(f);
    clickRecord(f, 0);
    auto* list = f->control<platform::VbListView>("ListView1");
    auto* picture = f->control<platform::VbPicture>("Picture1");
    auto* name = f->control<platform::VbLabel>("lblAbb");
    // Asks the accessible interface afresh at each call, so a description left over from the
    // previous record would be noticed.
    const auto described = [picture] {
        return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description).toStdString();
    };
    list->setFocus(Qt::TabFocusReason);
    int told = 0;
    // Each step checks before it presses Down, so step 0 checks the record clicked above. The
    // record reached by the twelfth press is not checked here but serves the language loop.
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(name->caption().toStdString());
        const std::string expected = dbcore::diagramDescription(name->caption(), QStringLiteral("DE")).toStdString();
        EXPECT_EQ(described(), expected);
        if (!expected.empty()) {
            // Counts the records that have a description. Without it the test would also pass if
            // both sides were blank at each step.
            ++told;
            EXPECT_NE(expected.find("Gehäuse "), std::string::npos);
        }
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_GT(told, 0) << "no record of the steps shows a diagram of the table";
    const QString shown = name->caption();
    // The record stays the same, so the new text can come only from the language change. German
    // comes last, which makes it a real change from Dutch and not a repeat of the starting
    // language.
    for (const char* lang : {"UK", "FR", "NL", "DE"}) {
        f->control<QAction>(QStringLiteral("M3Lang") + QLatin1String(lang))->trigger();
        EXPECT_EQ(described(), dbcore::diagramDescription(shown, QString::fromLatin1(lang)).toStdString()) << lang;
    }
    dropMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Programs without pictures are included too and report themselves as skipped.
INSTANTIATE_TEST_SUITE_P(Programs, DiagramSpoken, ::testing::ValuesIn(dbtest::databasePrograms()), dbtest::programName);

} // namespace
