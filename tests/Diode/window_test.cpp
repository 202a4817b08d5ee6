// What the diode configuration changes in the window: no pictures anywhere, the material
// code list, the zener-voltage criterion that excludes the reverse voltage, its own
// captions and about box.
#include "diodefixture.h"

#include "dbcore/formabout.h"
#include "platform/gui/twips.h"
#include "support/testsupport.h"

using dbcore::Form1;
using platform::VbComboBox;

namespace {

// Checks the main window of the diode configuration through its controls: list contents, captions,
// search criteria, editing and the about box. Most tests start on the same five records, act on
// the controls as a user would, and read the result from the controls, the hit list or the data
// file. Steps within a test build on each other, because criteria and operators stay set until
// something changes them. The last tests measure the layout and render the window.
class DiodeWindow : public DiodeFixture {};

// Returns the entries in list order, including the leading NONE of a criterion list, so the sizes
// expected below count that entry too.
QStringList items(const VbComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->ListCount(); ++i)
        out << c->List(i);
    return out;
}

TEST_F(DiodeWindow, StartsWithoutPictureFolderAndFillsItsLists)
{
    Form1* f = startWith(QByteArray("FR\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 5);
    QStringList headers;
    for (int k = 0; k < f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(); ++k)
        headers << f->control<platform::VbListView>("ListView1")->records()->column(k).text;
    EXPECT_EQ(headers, (QStringList{"Type", "Matériau", "Uz (V)", "U (V)", "I (A)", "P (W)", "Nombre"}));

    EXPECT_EQ(items(combo(f, "cboMat")), (QStringList{"GaAs", "Ge", "Se", "Si"}));
    EXPECT_EQ(combo(f, "cboMat")->ListIndex(), -1);
    // The criterion list is the record's material list with NONE put in front, which moves each
    // material up by one index.
    EXPECT_EQ(items(combo(f, "cboMat2")), (QStringList{"NONE", "GaAs", "Ge", "Se", "Si"}));
    const QStringList uz = items(combo(f, "cboUz"));
    // NONE and 46 voltages. The sizes are checked before single entries are read by index.
    ASSERT_EQ(uz.size(), 47);
    EXPECT_EQ(uz.mid(0, 4), (QStringList{"NONE", "1", "1,5", "1,8"}));
    EXPECT_EQ(uz.last(), QStringLiteral("390"));
    const QStringList u = items(f->control<platform::VbComboBox>("cboU")), i = items(f->control<platform::VbComboBox>("cboI"));
    ASSERT_EQ(u.size(), 51);
    EXPECT_EQ(u[1], QStringLiteral("10"));
    EXPECT_EQ(u.last(), QStringLiteral("2000"));
    ASSERT_EQ(i.size(), 186);
    EXPECT_EQ(i.mid(1, 3), (QStringList{"0,05", "0,1", "0,15"}));
    // Guards against a value being entered twice in the list.
    EXPECT_EQ(i.count(QStringLiteral("5")), 1);
    EXPECT_EQ(i.last(), QStringLiteral("500"));
    EXPECT_EQ(items(f->control<platform::VbComboBox>("cboP")), i);
    // With every criterion at NONE a search right after the start filters nothing.
    for (VbComboBox* c : {combo(f, "cboMat2"), combo(f, "cboUz"), f->control<platform::VbComboBox>("cboU"), f->control<platform::VbComboBox>("cboI"), f->control<platform::VbComboBox>("cboP")})
        EXPECT_EQ(c->text(), QStringLiteral("NONE"));

    // No picture box, chooser or criterion; no package or equivalents either.
    EXPECT_EQ(builtControls(f, {"Picture1", "lblAbb", "Label7", "lblAbb2", "cmdAbb2", "cboCase", "cboCase2", "txtRep",
                                "txtPol", "optNPN"}),
              QStringList());
    EXPECT_EQ(f->findChild<platform::VbLabel*>(QStringLiteral("lblUz"))->caption(), QStringLiteral("Uz >="));
}

TEST_F(DiodeWindow, ZenerDecimalTextsStayWithCommaUnderPointSettings)
{
    // The regional settings must be in place before the start, because the lists are filled then.
    // The current list follows them and shows 0.05, while the zener list keeps its comma.
    platform::Regional::set(platform::RegionalSettings::english());
    Form1* f = startWith(QByteArray("UK\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(combo(f, "cboUz")->List(2), QStringLiteral("1,5"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->List(1), QStringLiteral("0.05"));
    // "1,5" is one and a half, never 15: it finds the zener of 5,1 V with ">=".
    combo(f, "cboUz")->setListIndex(2);
    // Read as 15, the criterion would leave only ZPD100 with its 100 V; 1N4733A with 5,1 V is the
    // record that proves the comma was understood.
    EXPECT_EQ(hits(f), (QStringList{"1N4733A", "ZPD100"}));
    EXPECT_EQ(f->findChild<platform::VbLabel*>(QStringLiteral("lblPrintUz"))->caption(), QStringLiteral(">= 1,5 V"));
}

TEST_F(DiodeWindow, ZenerAndReverseVoltageCriteriaClearEachOther)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    VbComboBox* uz = combo(f, "cboUz");
    // Looking the index up by text keeps the test independent of where 5,1 stands in the list.
    uz->setListIndex(uz->findText(QStringLiteral("5,1")));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(uz->text(), QStringLiteral("5,1"));
    // A typed reverse voltage clears the zener voltage; setting it to NONE changes nothing back.
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("100"));
    EXPECT_EQ(uz->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("100"));
    f->control<platform::VbComboBox>("cboU")->setListIndex(0);
    EXPECT_EQ(uz->text(), QStringLiteral("NONE"));

    // The shown record into the criteria: with both voltages the reverse one stays; the
    // operators keep their texts; an empty power is no criterion.
    clickLabel(f->control<platform::VbLabel>("lblU"));
    show(f, QStringLiteral("ZPD100"));
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_EQ(combo(f, "cboMat2")->text(), QStringLiteral("Si"));
    EXPECT_EQ(uz->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("100"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U <="));
    show(f, QStringLiteral("1N4733A"));
    // This record has a zener voltage and no reverse voltage, so posting it has to replace the 100
    // left in cboU with NONE.
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_EQ(uz->text(), QStringLiteral("5,1"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));

    // A record whose material is no entry (small letters) posts no material criterion.
    show(f, QStringLiteral("BAT85"));
    // BAT85 holds "si" and the list only "Si", so nothing is selected. The criterion still reads
    // Si from the record posted before, which makes the NONE below a real change.
    EXPECT_EQ(combo(f, "cboMat")->ListIndex(), -1);
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_EQ(combo(f, "cboMat2")->text(), QStringLiteral("NONE"));
}

TEST_F(DiodeWindow, SearchesByMaterialAndTheZenerOperator)
{
    Form1* f = startWith(QByteArray("NL\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    auto* lblUz = f->findChild<platform::VbLabel*>(QStringLiteral("lblUz"));
    VbComboBox* uz = combo(f, "cboUz");

    // "Si" is exact: "si" is no hit.
    combo(f, "cboMat2")->setText(QStringLiteral("Si"));
    EXPECT_EQ(hits(f), (QStringList{"1N4733A", "1N5408", "ZPD100"}));
    EXPECT_EQ(f->findChild<platform::VbLabel*>(QStringLiteral("lblPrintMat"))->caption(), QStringLiteral("Si"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("3 Typen gevonden"));

    // "Uz <=" 5,1 does not find the empty zener voltages; a click on the label cycles it.
    clickLabel(lblUz);
    EXPECT_EQ(lblUz->caption(), QStringLiteral("Uz <="));
    uz->setText(QStringLiteral("5,1"));
    EXPECT_EQ(hits(f), (QStringList{"1N4733A"}));
    // A single hit takes the singular wording, unlike the three hits above.
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("1 type gevonden"));
    // Two more clicks make three in all and lead back to ">=", so the label cycles through three
    // operators.
    clickLabel(lblUz);
    clickLabel(lblUz);
    EXPECT_EQ(lblUz->caption(), QStringLiteral("Uz >="));

    // Reset: every criterion off, the focus in the type search box.
    f->control<platform::VbCommandButton>("cmdReset")->click();
    EXPECT_EQ(combo(f, "cboMat2")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(uz->text(), QStringLiteral("NONE"));
    // All five records return, among them BAT85 with its "si" and those without a zener voltage,
    // so neither criterion can still be active.
    EXPECT_EQ(hits(f).size(), 5);
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("5 Typen gevonden"));
}

TEST_F(DiodeWindow, NewRecordStartsAsGermaniumAndLandsInTypeOrder)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M1New")->trigger();
    EXPECT_EQ(combo(f, "cboMat")->text(), QStringLiteral("Ge"));
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("AA119"));
    auto* txtUz = f->findChild<platform::VbTextBox*>(QStringLiteral("txtUz"));
    // keyPress takes the key by reference and may replace it: the decimal point goes in and a
    // comma comes out.
    int key = '.';
    txtUz->keyPress(key);
    EXPECT_EQ(key, ',');
    txtUz->setText(QStringLiteral("5,1"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    const QByteArray file = dataFile();
    // The text includes the neighbours on both sides, so it proves the position as well as the
    // content. AA119 sorts after 1N5408 because digits come before letters, and before BAT85.
    // Fields left blank stay empty, but the quantity is written as 0.
    EXPECT_TRUE(file.contains("\t1N5408\tSi\t\t1000\t3\t\t12\r\n\tAA119\tGe\t5,1\t\t\t\t0\r\n\tBAT85\t"))
        << file.constData();
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
}

TEST_F(DiodeWindow, EditStoreKeepsAMaterialNoEntryShows)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("BAT85"));
    f->control<QAction>("M2Edit")->trigger();
    // Only the power is changed. The material box shows no selection for "si", and storing must
    // not turn that into an empty material.
    f->control<platform::VbTextBox>("txtP")->setText(QStringLiteral("0,2"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().contains("\tBAT85\tsi\t\t30\t0,2\t0,2\t0\r\n")) << dataFile().constData();

    // A material the user picks is stored.
    show(f, QStringLiteral("BAT85"));
    f->control<QAction>("M2Edit")->trigger();
    // The record now holds the power stored in the first edit, so the expected line differs from
    // the previous one in the material alone.
    combo(f, "cboMat")->setText(QStringLiteral("Si"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().contains("\tBAT85\tSi\t\t30\t0,2\t0,2\t0\r\n"));
}

TEST_F(DiodeWindow, AboutBoxCountsRecordsOnly)
{
    Form1* f = startWith(QByteArray("UK\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M4About")->trigger();
    auto* about = f->aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About [Lumora]"));
    EXPECT_EQ(about->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Dioden"));
    EXPECT_EQ(about->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Components: 5"));
    EXPECT_EQ(about->control<platform::VbLabel>("Label4")->y(), platform::twipsToPx(2160));
    // isVisibleTo asks whether the label would show along with its box. Plain isVisible would also
    // be false if the box itself were not on screen.
    EXPECT_FALSE(about->control<platform::VbLabel>("Label5")->isVisibleTo(about));
    // Closes the box through its own button before the test ends.
    about->control<platform::VbCommandButton>("cmdOK")->click();
}

// The search frame's caption and the hit-limit box beside it both read in every language.
TEST_F(DiodeWindow, SearchFrameCaptionStandsClearOfTheHitLimitBox)
{
    Form1* f = startWith(QByteArray("FR\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    auto* frame = qobject_cast<platform::VbFrame*>(f->control(QStringLiteral("Frame2")));
    auto* limit = qobject_cast<platform::VbCheckBox*>(f->control(QStringLiteral("chk100")));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(limit, nullptr);
    // The language is switched in the running window, so each caption is measured on the same
    // controls.
    for (const char* item : {"M3LangFR", "M3LangDE", "M3LangNL", "M3LangUK"}) {
        auto* lang = qobject_cast<QAction*>(f->control(QString::fromLatin1(item)));
        ASSERT_NE(lang, nullptr) << item;
        lang->trigger();
        const QFontMetrics fm(frame->captionFont());
        // The mnemonic marker is not drawn, so it is stripped before measuring. The sum is the
        // caption's left offset, its text width and a small margin.
        const int captionEnd = 8 + fm.horizontalAdvance(platform::stripMnemonic(frame->caption())) + 2;
        EXPECT_LE(captionEnd, limit->x()) << frame->caption().toStdString();
        const QString text = limit->text();
        // The label text is taken to start 20 pixels into the check box and must end 2 pixels
        // before the frame's right edge. Both checks need the box to be a child of the frame,
        // since x() is relative to the parent.
        EXPECT_LE(limit->x() + 20 + limit->fontMetrics().horizontalAdvance(text), frame->width() - 2) << text.toStdString();
    }
}

TEST_F(DiodeWindow, RendersTheMainWindowWithARecord)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("1N4733A"));
    EXPECT_EQ(combo(f, "cboMat")->text(), QStringLiteral("Si"));
    // grab() renders the widget into a pixmap, so no screenshot of the desktop is needed.
    const QImage shot = f->grab().toImage();
    EXPECT_EQ(shot.width(), platform::twipsToPx(8535) - 6);
    // The image is only written for viewing. The test checks its width and that saving worked, not
    // its pixels.
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/diode-main-window.png")));
}

} // namespace
