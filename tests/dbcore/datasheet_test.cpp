/*
 * Runs the datasheet command of the main window and checks the HTML file, the save dialog's
 * requests and the message boxes. A test installs a language file and data, starts the window,
 * clicks the first record and queues its answers before it triggers M1Datasheet, because the
 * command runs to its end inside trigger(). Save dialog and message boxes have separate queues, so
 * only the order within one queue matters. The closing expectNoStrayBoxes() fails a test whose
 * command opened something that had no queued answer.
 */
#include "dbfixture.h"

#include "platform/core/cp1252.h"

#include <QFileInfo>

using dbcore::Form1;

namespace {

// The command on the running main window, with a scripted save dialog and a fixed date.
class Datasheet : public DbProgramFixture {
protected:
    platform::ScriptedSaveDialog dialog;
    platform::FixedClock clock;   // 15 March 2024

    // The files must be in place before start(), since the loader reads them. The result is null
    // when the program ended during start-up, so callers assert on it before using it.
    Form1* startWith(const QByteArray& lang, const QByteArray& data = threeRecords())
    {
        install(lang, data);
        Form1* f = start();
        if (f) {
            clickRecord(f, 0);
        }
        return f;
    }

    // Decodes as Windows-1252 so that expectations can hold umlauts. The file ends with CR LF, so
    // the split yields an empty last piece that is no line: "a" CR LF "b" CR LF gives a, b and an
    // empty string, and two lines remain.
    QStringList writtenLines(const QString& rel) const
    {
        const QByteArray bytes = readFile(rel);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = platform::fromAnsi(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    void expectNoStrayBoxes()
    {
        EXPECT_TRUE(boxes.unscripted().isEmpty());
        EXPECT_TRUE(dialog.unscripted().isEmpty());
    }
};

TEST_F(Datasheet, WritesTheShownRecordInWindows1252)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BC547B"));
    dialog.choose(path(QStringLiteral("sheet.htm")));
    f->control<QAction>("M1Datasheet")->trigger();

    ASSERT_EQ(dialog.requests().size(), 1);
    const platform::SaveRequest& r = dialog.requests()[0];
    EXPECT_EQ(r.filter, QStringLiteral("HTML-File (htm) |*.htm|"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, QStringLiteral("BC547B"));
    // The command asks about an existing file itself, so the dialog must not ask a second time.
    EXPECT_TRUE(r.dontConfirmOverwrite);
    EXPECT_TRUE(r.title.isEmpty());

    const QStringList lines = writtenLines(QStringLiteral("sheet.htm"));
    // Asserted, not just expected, since the fixed indexes below reach up to 18.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], QStringLiteral("<title>BC547B, Datasheet</title>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"") + path(QStringLiteral("Abb/t01.bmp")) + QStringLiteral("\"></center>"));
    EXPECT_EQ(lines[8], QStringLiteral("<b><u>Testbauteile:</b></u><br>"));
    EXPECT_EQ(lines[9], QStringLiteral("Polarität: npn<br>"));
    EXPECT_EQ(lines[10], QStringLiteral("Darlington: No<br>"));
    EXPECT_EQ(lines[11], QStringLiteral("U: 45 V<br>"));
    EXPECT_EQ(lines[12], QStringLiteral("I: 0,1 A<br>"));
    EXPECT_EQ(lines[13], QStringLiteral("P: 0,5 W<br>"));
    EXPECT_EQ(lines[14], QStringLiteral("ßhfe: 200-450<br>"));
    EXPECT_EQ(lines[15], QStringLiteral("Gehäuse: TO92<br>"));
    EXPECT_EQ(lines[16], QStringLiteral("Vergleichstypen: BC107B,BC237B<br>"));
    EXPECT_EQ(lines[18], QStringLiteral("<h6>Produced by Lumora, 15.03.2024</h6>"));
    const QByteArray bytes = readFile(QStringLiteral("sheet.htm"));
    // A hex escape takes in every hex digit that follows; t and h are none, so \xE4t and \xDFhfe
    // are one byte plus letters. \x44 is the D of the Darlington line.
    EXPECT_TRUE(bytes.contains("Polarit\xE4t: npn<br>\r\n\x44"));
    EXPECT_TRUE(bytes.contains("\r\n\xDFhfe: 200-450<br>\r\n"));
    EXPECT_TRUE(bytes.startsWith("<html>\r\n<head>\r\n"));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, EscapesValuesAndKeepsThePictureInsideItsFolder)
{
    Form1* f = startWith("UK\r\n", "\tA<&\">B\tnpn\tNo\t45\t0,1\t0,5\t200\t../../etc/x\tTO92\t<i>BC107</i>\t0\r\n");
    ASSERT_NE(f, nullptr);
    // The window still shows the stored name; only the datasheet swaps it for the placeholder
    // Abb00.
    ASSERT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("../../etc/x"));
    dialog.choose(path(QStringLiteral("sheet.htm")));
    f->control<QAction>("M1Datasheet")->trigger();

    EXPECT_EQ(dialog.requests().value(0).fileName, QString());   // "<" and ">" cannot be in a name
    const QStringList lines = writtenLines(QStringLiteral("sheet.htm"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], QStringLiteral("<title>A&lt;&amp;&quot;&gt;B, Datasheet</title>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"") + path(QStringLiteral("Abb/Abb00.bmp")) + QStringLiteral("\"></center>"));
    EXPECT_EQ(lines[16], QStringLiteral("Equivalent types: &lt;i&gt;BC107&lt;/i&gt;<br>"));
    EXPECT_FALSE(readFile(QStringLiteral("sheet.htm")).contains(".."));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, AsksBeforeReplacingAndReopensTheDialogOnNo)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    // No sends the command back to the dialog, which takes the second queued choice; the second
    // question then gets Yes.
    boxes.answer(platform::vbNo);
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbYes);
    f->control<QAction>("M1Datasheet")->trigger();

    ASSERT_EQ(dialog.requests().size(), 2);
    // The reopened dialog proposes the full path chosen before, not the record's type.
    EXPECT_EQ(dialog.requests()[1].fileName, path(QStringLiteral("old.htm")));
    ASSERT_EQ(boxes.shown().size(), 2);
    const platform::ShownMessageBox& box = boxes.shown()[0];
    EXPECT_EQ(box.title, QStringLiteral("Datei ersetzen"));
    EXPECT_EQ(box.text, QStringLiteral("Eine Datei mit diesem Namen ist bereits vorhanden.\n\nSoll die Datei ersetzt werden ?"));
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Question);
    EXPECT_EQ(box.buttons, platform::MsgBoxButtons::YesNo);
    EXPECT_EQ(box.defaultButton, platform::vbNo);
    EXPECT_TRUE(readFile(QStringLiteral("old.htm")).startsWith("<html>\r\n"));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, CancelWritesNothing)
{
    Form1* f = startWith("UK\r\n");
    ASSERT_NE(f, nullptr);
    // Cancel at once.
    dialog.cancel();
    f->control<QAction>("M1Datasheet")->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.htm")}, QDir::Files), QStringList());

    // No to the question, then Cancel: the existing file stays as it was.
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbNo);
    // After No the dialog opens again, so it needs this cancel to end the command.
    dialog.cancel();
    f->control<QAction>("M1Datasheet")->trigger();
    EXPECT_EQ(readFile(QStringLiteral("old.htm")), QByteArray("old"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Replace file"));
    // One request comes from the first run and two from the second: the choice and the reopened
    // dialog.
    EXPECT_EQ(dialog.requests().size(), 3);
    expectNoStrayBoxes();
}

TEST_F(Datasheet, OtherLanguageCodeAsksInGerman)
{
    Form1* f = startWith("XX\r\n");
    ASSERT_NE(f, nullptr);
    // Rules out that start-up turned the code into DE, so the German box below is what another
    // code gets.
    ASSERT_NE(f->langCode(), QStringLiteral("DE"));
    ASSERT_EQ(boxes.shown().size(), 0);
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbNo);
    boxes.answer(platform::vbYes);
    f->control<QAction>("M1Datasheet")->trigger();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Datei ersetzen"));
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Datei ersetzen"));
    const QStringList lines = writtenLines(QStringLiteral("old.htm"));
    EXPECT_EQ(lines.size(), 20);   // no line of equivalent types
    expectNoStrayBoxes();
}

TEST_F(Datasheet, UnwritableTargetIsReported)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    // The folder "missing" is not created, so the file cannot be opened for writing. Nothing
    // exists at that path, so no replace question comes before the error box.
    dialog.choose(path(QStringLiteral("missing/sheet.htm")));
    boxes.answer(platform::vbOK);
    f->control<QAction>("M1Datasheet")->trigger();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing/sheet.htm"))));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Dateifehler"));
    EXPECT_EQ(boxes.shown().first().icon, platform::MsgBoxIcon::Critical);
    EXPECT_TRUE(boxes.shown().first().text.endsWith(path(QStringLiteral("missing/sheet.htm"))));
    expectNoStrayBoxes();
}

} // namespace
