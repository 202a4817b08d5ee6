// What the optocoupler configuration changes in the window: record layout and places, the
// two code-list fields with their criteria, the type rule of a new record, the notes
// document, the German run-time header and the chooser's texts.
#include "optofixture.h"
#include "dbcore/windowprobe.h"

#include "dbcore/formpic.h"
#include "platform/gui/twips.h"
#include "support/layoutcheck.h"
#include "support/testsupport.h"

#include <QTest>

using dbcore::Form1;
using platform::twipsToPx;

namespace {

class OptoWindow : public OptoFixture {
protected:
    // The data-file line of a type.
    QByteArray lineOf(const QByteArray& type) const
    {
        // The tabs on both sides make the whole type match, so a type that merely begins with the
        // same letters is passed over. Splitting at the line feed leaves a carriage return, which
        // is cut off so that expected lines can be written without a line ending.
        for (const QByteArray& line : dataFile().split('\n'))
            if (line.startsWith("\t" + type + "\t"))
                return line.endsWith('\r') ? line.chopped(1) : line;
        // An unknown type gives an empty array, which fails the comparison with an expected line.
        return QByteArray();
    }

    // Runs the search with whatever criteria the window holds at that moment and returns the hits
    // in list order. It resets nothing, so a criterion set for one search also applies to the next
    // unless the test changes it.
    QStringList searchAll(Form1* f)
    {
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        QStringList hits;
        for (int i = 0; i < f->control<platform::VbListBox>("List1")->ListCount(); ++i)
            hits << f->control<platform::VbListBox>("List1")->List(i);
        return hits;
    }
};

TEST_F(OptoWindow, EightColumnsCodeListsAndNoTransistorFields)
{
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    const auto* records = f->control<platform::VbListView>("ListView1")->records();
    // A record line starts with a tab, so its first field is empty; the other eight of the nine
    // fields are the columns.
    ASSERT_EQ(records->columnHeaderCount(), 8);
    EXPECT_EQ(headers(f), (QStringList{"Type", "Eingangsstrom", "Eingangselement", "Ausgangsspannung",
                                       "Ausgangselement", "Abb.", "Vergleichstypen", "Menge"}));
    // One unit is (9615 - 255) / 25 = 374.4 twips; the widths add up to 19 units.
    const int widths[] = {1123, 748, 748, 748, 748, 748, 1497, 748};
    const bool centred[] = {false, true, true, true, true, true, false, true};
    for (int k = 0; k < 8; ++k) {
        // Widths are cut to whole twips, not rounded: two units are 748.8 and give 748, four units
        // are 1497.6 and give 1497. Rounding would make them 749 and 1498.
        EXPECT_EQ(records->column(k).widthTwips, widths[k]) << k;
        EXPECT_EQ(records->column(k).centred, centred[k]) << k;
    }
    EXPECT_EQ(records->count(), 5);

    platform::VbComboBox* cboEE = combo(f, "cboEE");
    platform::VbComboBox* cboAE = combo(f, "cboAE");
    platform::VbComboBox* cboEE2 = combo(f, "cboEE2");
    platform::VbComboBox* cboAE2 = combo(f, "cboAE2");
    ASSERT_TRUE(cboEE && cboAE && cboEE2 && cboAE2);
    // Each box under its heading cell.
    const dbprofile::DbProfile& p = f->profile();
    // The controls are passed in the order of the cells, which here is the order of the list
    // columns: current, input element, voltage, output element.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image1"), p.strip1.cellLefts,
            {f->control<platform::VbTextBox>("txtI"), cboEE, f->control<platform::VbTextBox>("txtU"), cboAE}),
            QStringList());
    // The second strip has the equivalents before the picture, the other way round from the list
    // columns.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image2"), p.strip2.cellLefts,
            {f->control<platform::VbTextBox>("txtRep"), f->control<platform::VbLabel>("lblAbb"),
            f->control<platform::VbTextBox>("txtMenge")}), QStringList());
    // Each element list below its label, in the criteria panel.
    EXPECT_EQ(cboEE2->x(), f->control<platform::VbLabel>("Label6")->x());
    EXPECT_GT(cboEE2->y(), f->control<platform::VbLabel>("Label6")->y());
    EXPECT_EQ(cboAE2->x(), f->control<platform::VbLabel>("Label1")->x());
    EXPECT_GT(cboAE2->y(), f->control<platform::VbLabel>("Label1")->y());
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture().width(), 417);
    EXPECT_EQ(f->control<platform::VbPicture>("Image2")->picture().width(), 513);

    // The code lists in their own order; the detail boxes select nothing, the criteria NONE.
    EXPECT_EQ(entries(cboEE), opto::inputElementCodes());
    // The order matters as well as the content, because the tests below expect and select codes by
    // index, such as 2 for LED.
    EXPECT_EQ(entries(cboAE), opto::outputElementCodes());
    // NONE stands first in the criteria lists, so a code's index there is one higher than in the
    // detail box: LED is 2 in cboEE and 3 in cboEE2.
    EXPECT_EQ(entries(cboEE2), QStringList{"NONE"} + opto::inputElementCodes());
    EXPECT_EQ(entries(cboAE2), QStringList{"NONE"} + opto::outputElementCodes());
    EXPECT_EQ(entries(cboEE).back(), QStringLiteral("...VH"));
    EXPECT_EQ(entries(cboAE).back(), QStringLiteral("TRImN"));
    // No record has been shown yet, so the detail boxes have no selection, which is index -1.
    EXPECT_EQ(cboEE->ListIndex(), -1);
    EXPECT_EQ(cboAE->ListIndex(), -1);
    EXPECT_EQ(cboEE2->text(), QStringLiteral("NONE"));
    EXPECT_EQ(cboAE2->text(), QStringLiteral("NONE"));

    // The number series under German settings.
    const QStringList u = entries(f->control<platform::VbComboBox>("cboU"));
    // The count includes NONE, so there are 50 voltages; likewise the 186 entries for the current
    // are 185 values and NONE.
    ASSERT_EQ(u.size(), 51);
    EXPECT_EQ(u.mid(0, 3), (QStringList{"NONE", "10", "15"}));
    EXPECT_EQ(u.back(), QStringLiteral("2000"));
    const QStringList i = entries(f->control<platform::VbComboBox>("cboI"));
    ASSERT_EQ(i.size(), 186);
    EXPECT_EQ(i.mid(0, 3), (QStringList{"NONE", "0,05", "0,1"}));
    EXPECT_EQ(i.mid(60, 3), (QStringList{"5", "5,5", "6"}));
    EXPECT_EQ(i.back(), QStringLiteral("500"));
    // A set drops repeats, so an equal size proves that no current is listed twice.
    EXPECT_EQ(QSet<QString>(i.begin(), i.end()).size(), 186);
    EXPECT_EQ(f->control<platform::VbLabel>("Label9")->caption(), QStringLiteral("mA"));

    // Gives back those of the named controls that were built; the empty list means this
    // configuration creates none of them, rather than just hiding them.
    EXPECT_EQ(builtControls(f, {"txtPol", "optNPN", "optPNP", "txtP", "cboP", "lblP", "cboCase", "cboCase2", "txthfe",
                                "chkHFE", "chkDarl", "cboDar"}),
              QStringList());
    // isHidden looks at the widget's own state, while isVisible would also need its parent windows
    // to be on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{f->control<platform::VbLabel>("Label1"), f->control<platform::VbLabel>("Label6"), cboEE2, cboAE2, cboEE, cboAE})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(OptoWindow, AnElementShowsOnlyWhenItEqualsACodeExactly)
{
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    // The expected list index in each detail box for one record; -1 stands for no selection.
    struct Case {
        const char* type;
        int input;
        int output;
    };
    const Case cases[] = {
        {"4N25", 2, 13},     // LED, NPNmB
        {"CNY17-2", -1, 13}, // "led": the letter case counts
        {"H11AA1", 0, -1},   // 2LED; "LED" is no output code
        {"TLP521", 3, 14},   // LEDmR, NPNoB
    };
    // The records follow one another in the same window, so each -1 also proves that the earlier
    // selection is cleared: cboEE goes from 2 for 4N25 to -1 for CNY17-2.
    for (const Case& c : cases) {
        show(f, QString::fromLatin1(c.type));
        EXPECT_EQ(combo(f, "cboEE")->ListIndex(), c.input) << c.type;
        EXPECT_EQ(combo(f, "cboAE")->ListIndex(), c.output) << c.type;
    }
    // TLP521 left the boxes at 3 and 14, so leaving the record has to clear both.
    showNoRecord(f);
    EXPECT_EQ(combo(f, "cboEE")->ListIndex(), -1);
    EXPECT_EQ(combo(f, "cboAE")->ListIndex(), -1);
}

TEST_F(OptoWindow, StoresKeepAnUnknownCodeUnlessTheUserChoosesAnother)
{
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    // An unchanged edit and a stock store leave the unknown code as it is stored.
    show(f, QStringLiteral("CNY17-2"));
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    // The box is empty because "led" is no code. Storing the box's text would wipe the field, so
    // the stored text has to survive an OK that did not touch the box.
    EXPECT_EQ(lineOf("CNY17-2"), QByteArray("\tCNY17-2\t60\tled\t70\tNPNmB\toc02\t\t5"));
    show(f, QStringLiteral("H11AA1"));
    // The scroll bar runs against the quantity: lowering its value by 2 raises the stock from 1 to
    // 3. cmdSafe then stores it without the edit mode, and the unknown output code LED must
    // survive this path too.
    f->control<platform::VbScrollBar>("VScroll1")->setValue(f->control<platform::VbScrollBar>("VScroll1")->value() - 2);
    f->control<platform::VbCommandButton>("cmdSafe")->click();
    EXPECT_EQ(lineOf("H11AA1"), QByteArray("\tH11AA1\t0,5\t2LED\t30\tLED\toc09\t\t3"));
    // A chosen code replaces it; the other field keeps its text.
    show(f, QStringLiteral("H11AA1"));
    f->control<QAction>("M2Edit")->trigger();
    combo(f, "cboAE")->setListIndex(combo(f, "cboAE")->findText(QStringLiteral("TRI")));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    // Only the output element differs from the line before: LED became TRI, while 2LED and the
    // quantity 3 of the previous store are unchanged.
    EXPECT_EQ(lineOf("H11AA1"), QByteArray("\tH11AA1\t0,5\t2LED\t30\tTRI\toc09\t\t3"));
}

TEST_F(OptoWindow, ElementCriteriaCompareExactlyAndFollowTheShownRecord)
{
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    platform::VbComboBox* cboEE2 = combo(f, "cboEE2");
    platform::VbComboBox* cboAE2 = combo(f, "cboAE2");
    cboEE2->setText(QStringLiteral("LED"));
    // Neither letter case nor part of a code is forgiven: "led", "2LED" and "LEDmR" all miss the
    // criterion LED.
    EXPECT_EQ(searchAll(f), (QStringList{"4N25", "MOC3041"}));
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("EE")), QStringLiteral("LED"));
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("AE")), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintI")->caption(), QStringLiteral("NONE"));

    // Criteria stay set between searches, so LED has to be switched off before the output element
    // is tried alone with the current.
    cboEE2->setText(QStringLiteral("NONE"));
    cboAE2->setText(QStringLiteral("NPNmB"));
    f->control<platform::VbComboBox>("cboI")->setText(QStringLiteral("0,5"));
    // Both NPNmB records have 60 mA, above the limit. H11AA1 lies exactly on 0,5 but its output
    // element is LED, so it drops out.
    EXPECT_EQ(searchAll(f), (QStringList{"4N25", "CNY17-2"}));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintI")->caption(), QStringLiteral(">= 0,5 mA"));
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("AE")), QStringLiteral("NPNmB"));

    // The shown record into the criteria: an element shown nowhere switches its criterion
    // off, as does an empty value or picture.
    clickLabel(f->control<platform::VbLabel>("lblI"));
    show(f, QStringLiteral("CNY17-2"));
    f->control<platform::VbCommandButton>("cmdPost")->click();
    // The click on lblI had turned the comparison round; taking over a record sets it back to "I
    // >=", so that the record meets its own criterion.
    EXPECT_EQ(f->control<platform::VbLabel>("lblI")->caption(), QStringLiteral("I >="));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->text(), QStringLiteral("60"));
    // "led" selects nothing in the detail box, so there is no code to take over and the criterion
    // becomes NONE.
    EXPECT_EQ(cboEE2->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("70"));
    EXPECT_EQ(cboAE2->text(), QStringLiteral("NPNmB"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("oc02"));
    show(f, QStringLiteral("TLP521"));
    f->control<platform::VbCommandButton>("cmdPost")->click();
    // These boxes held 60 and 70 from CNY17-2. Left in place they would exclude TLP521, which has
    // neither value, from the search below.
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(cboEE2->text(), QStringLiteral("LEDmR"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(cboAE2->text(), QStringLiteral("NPNoB"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(searchAll(f), QStringList{"TLP521"});

    clickLabel(f->control<platform::VbLabel>("lblU"));
    f->control<platform::VbCommandButton>("cmdReset")->click();
    EXPECT_EQ(cboEE2->text(), QStringLiteral("NONE"));
    EXPECT_EQ(cboAE2->text(), QStringLiteral("NONE"));
    // Reset empties the criteria but leaves the direction of the comparison as the click set it,
    // unlike cmdPost.
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U <="));
    // With every criterion off the search finds all five records, including TLP521 without current
    // and voltage; the turned direction has no effect on NONE.
    EXPECT_EQ(searchAll(f).size(), 5);
}

TEST_F(OptoWindow, NewRecordOkAlwaysEnabledAndTheEmptyTypeToldInGerman)
{
    Form1* f = startWith(QByteArray("UK\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M1New")->trigger();
    // The button does not wait for a type; the empty type is refused only on the click, by the
    // message below.
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdOKNew")->isEnabled());
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    // The program was started in English, yet this message has the same German text.
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Type fehlt"));
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Es ist keine Type des Bauteils angegeben."));
    // After the message the type box is still open for input and no record was added, so the user
    // can go on with the same new record.
    EXPECT_FALSE(f->control<platform::VbTextBox>("txtType")->isHidden());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 5);

    // Only the blank is refused, and the type has no length limit.
    QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("SFH 615A|4 TEST-TYPE-WITH-A-LONG-NAME"));
    // The text is typed key by key so that the box can refuse single characters. Both blanks are
    // gone, while the bar and the hyphens remain.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtType")->text(), QStringLiteral("SFH615A|4TEST-TYPE-WITH-A-LONG-NAME"));
    combo(f, "cboEE")->setListIndex(2);
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    // Fields left alone are stored empty, except that the picture becomes Abb00 and the quantity
    // 0. Index 2 of the input list is stored as its text, LED.
    EXPECT_EQ(lineOf("SFH615A|4TEST-TYPE-WITH-A-LONG-NAME"),
              QByteArray("\tSFH615A|4TEST-TYPE-WITH-A-LONG-NAME\t\tLED\t\t\tAbb00\t\t0"));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdSafe")->isEnabled());
}

TEST_F(OptoWindow, TheNotesDocumentBesideTheHelp)
{
    platform::RecordingShell shell;
    Form1* f = startWith(QByteArray("FR\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->control<QAction>("M4Note"), nullptr);
    const QList<QAction*> items = f->control<menukit::VbMenu>("Menü4")->actions();
    // Three entries and two separators; the positions are checked because the notes entry has to
    // stand between help and about.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0], f->control<QAction>("M4Help"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], f->control<QAction>("M4Note"));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4], f->control<QAction>("M4About"));
    EXPECT_EQ(f->control<QAction>("M4Note")->text(), QStringLiteral("Abréviations utilisées"));

    f->control<QAction>("M4Note")->trigger();
    f->control<QAction>("M4Help")->trigger();
    ASSERT_EQ(shell.opened().size(), 2);
    // The language code is part of the file name, FR giving ocNoteFR.pdf, and the document is
    // looked for in the installation folder.
    EXPECT_EQ(shell.opened()[0], QDir(dir.path()).filePath(QStringLiteral("ocNoteFR.pdf")));
    EXPECT_EQ(shell.opened()[1], QDir(dir.path()).filePath(QStringLiteral("OptoHlpFR.pdf")));

    // A language code other than the four opens nothing.
    f->control<platform::VbLabel>("lblLang")->setCaption(QStringLiteral("fr"));
    f->control<QAction>("M4Note")->trigger();
    // The list of opened documents is never cleared, so an unchanged 2 means that nothing was
    // opened. Letter case counts here: "fr" is not FR.
    EXPECT_EQ(shell.opened().size(), 2);
}

TEST_F(OptoWindow, DesignCaptionsWithoutALanguageAndTheGermanRunTimeHeader)
{
    Form1* f = startWith(QByteArray("de\r\n"), QByteArray());
    ASSERT_NE(f, nullptr);
    // The lower-case "de" in the language file is no known language, so the window keeps the
    // captions it was designed with, cut off as they are.
    EXPECT_EQ(f->control<QAction>("M4Note")->text(), QStringLiteral("Abkürz"));
    EXPECT_EQ(f->control<menukit::VbMenu>("M3Lang")->title(), QStringLiteral("Sprach"));
    EXPECT_EQ(f->control<QAction>("M3ListView")->text(), QStringLiteral("Bauteilli"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Optokoppler"));

    f->control<QAction>("M3LangDE")->trigger();
    // Choosing German in the menu gives this heading a final dot, which it does not have when the
    // program starts with DE in the language file.
    EXPECT_EQ(headers(f)[4], QStringLiteral("Ausgangselement."));
    EXPECT_EQ(f->control<QAction>("M4Note")->text(), QStringLiteral("verwendete Abkürzungen"));
    EXPECT_EQ(f->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Ausgangselement:"));
    f->control<QAction>("M3LangNL")->trigger();
    EXPECT_EQ(headers(f), (QStringList{"Type", "Ingangsstroom", "Ingangselement", "Uitgangsspanning",
                                       "Uitgangselement", "Afb.", "Vergelijkbare typen", "Aantal"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Optocouplers"));
    f->control<QAction>("M3LangDE")->trigger();
    // The dot comes back after a detour through Dutch, so it belongs to the German switch and is
    // not a leftover of the start.
    EXPECT_EQ(headers(f)[4], QStringLiteral("Ausgangselement."));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Optokoppler"));
    // Three language switches only renamed the columns; headings that were appended instead would
    // raise the count above 8.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 8);
}

TEST_F(OptoWindow, TheChooserListsTheOwnFolderWithItsTexts)
{
    // Written before the chooser is opened, so that its list holds a second file beside the
    // Abb00.bmp of startWith.
    writePicture(QStringLiteral("ocAbb/oc02.bmp"));
    Form1* f = startWith(QByteArray("NL\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    dbcore::FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->windowTitle(), QStringLiteral("Afbeelding"));
    EXPECT_EQ(pic->control<platform::VbCommandButton>("cmdCancel")->text(), QStringLiteral("Afbreken"));
    EXPECT_EQ(pic->control<platform::VbCommandButton>("cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_FALSE(pic->windowFlags() & Qt::WindowStaysOnTopHint);
    auto* File1 = pic->control<platform::VbFileListBox>("File1");
    ASSERT_EQ(File1->ListCount(), 2);
    // Abb00.bmp sorts first, which puts the added picture at index 1.
    EXPECT_EQ(File1->List(1), QStringLiteral("oc02.bmp"));
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    // A deferred deletion normally waits for the event loop, and the test runs none; this carries
    // out any that closing the chooser has posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every bitmap resource the profile binds is drawn, and no two menu pictures are alike.
TEST(OptoArtwork, FourteenMenuPicturesAndTheSymbol)
{
    const dbprofile::DbProfile& p = opto::optoProfile();
    ASSERT_EQ(p.menuPictures.size(), 14u);
    QList<QImage> pictures;
    // The ids run from 101 to 114 without a gap, 14 in all, matching the number of menu pictures.
    for (int id = 101; id <= 114; ++id) {
        const QImage img = p.menuResource(id);
        ASSERT_EQ(img.size(), QSize(16, 16)) << id;
        // Images are compared by content, so a picture bound twice under different ids is found,
        // and the id is printed.
        EXPECT_FALSE(pictures.contains(img)) << id;
        pictures << img;
    }
    EXPECT_EQ(p.menuResource(p.recordIconResource).size(), QSize(16, 16));
    EXPECT_FALSE(pictures.contains(p.menuResource(p.recordIconResource)));
}

TEST_F(OptoWindow, RendersTheMainWindowWithARecord)
{
    // MOC3041 names oc07 as its picture, so the file has to exist for the window to draw it.
    writePicture(QStringLiteral("ocAbb/oc07.bmp"));
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("MOC3041"));
    EXPECT_EQ(combo(f, "cboAE")->text(), QStringLiteral("TRImN"));
    const QImage shot = f->grab().toImage();
    // Only the saving is checked; the image is meant to be looked at and is not compared with a
    // reference.
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/opto-main-window.png")));
}

} // namespace
