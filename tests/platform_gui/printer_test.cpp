/*
 * Tests printing at two levels: RecordingPrinter and ScriptedPrintDialog keep a job as data to
 * compare, while QtPrinter writes a PDF that is read back as text, word boxes and a rendered
 * image. A test first sets the current printer, directly or through an accepted dialog, then
 * builds a document with print, paintPicture and newPage and finishes it with endDoc or killDoc.
 * That printer is state shared beyond one test, so the tests that change it hold a
 * PrinterChoiceGuard. A document uses up the chosen pages and page set, while copies, order, grey
 * scale and paper stay for the next. Expected positions are worked out in PDF points.
 */
#include "guards.h"

#include "platform/gui/printer.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage filledImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so the fill is what gives every
    // pixel a known colour to look for in the rendered page.
    image.fill(color);
    return image;
}

// Returns what the tool wrote to standard output. A tool that cannot start, runs longer than 30
// seconds or exits with an error gives an empty string, so a missing tool shows up in the callers
// as missing text or words, not as an error of its own.
QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    // Decoding as UTF-8 keeps the umlauts, the ß and the euro sign of the printed lines
    // comparable.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext -layout changes runs of blanks, so runs of blanks are compared as one.
QString collapsed(QString text)
{
    // Only blanks and tabs are matched, so a form feed passes through and the caller has to remove
    // it.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

// The printable area and line height the Qt printer lays out with, in PDF points.
struct PdfGeometry {
    // Measured from the paper's top left corner, so left() and top() are the margins and can be
    // compared directly with the word boxes of pdftotext.
    QRectF printable;
    double lineHeight = 0;
};

// Asks a second QPrinter, set up for PDF at high resolution without full page mode, for the sizes
// a test should expect. Nothing is painted on it, so it serves for measuring only. The font has to
// be the one the printer under test uses, or the line height will not match.
PdfGeometry pdfGeometry(const QFont& font)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QStringLiteral("/dev/null"));
    device.setFullPage(false);
    PdfGeometry geometry;
    geometry.printable = device.pageRect(QPrinter::Point);
    // Metrics taken against the device come in device dots, and 72 points make an inch: at 1200
    // dots an inch, a height of 200 dots is 200 * 72 / 1200 = 12 points.
    geometry.lineHeight = QFontMetricsF(font, &device).height() * 72.0 / device.resolution();
    return geometry;
}

// Word boxes of the first page from pdftotext -bbox, by word.
QMap<QString, QRectF> wordBoxes(const QString& pdf)
{
    // The arguments limit the output to page one, and the final "-" sends it to standard output,
    // where runTool picks it up. If the tool fails the text is empty and so is the returned map.
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // Captures 1 to 4 are the box edges in points and capture 5 is the word.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Keyed by word, so a word that occurs twice keeps only its last box; words a test looks up
    // must be unique on the page. The keys are also sorted, which the test of the huge line relies
    // on.
    QMap<QString, QRectF> boxes;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return boxes;
}

} // namespace

// The three scripted answers are used up in order, one for each showPrinter call. Four documents
// are printed around them, and each records the copies in force at the time: 3 after the first
// dialog, 3 again without a dialog, 2 after the second, and still 2 after the cancelled one.
TEST(RecordingPrinter, RecordsTheCopiesTheDialogAskedFor)
{
    PrinterChoiceGuard keep;
    setPrintToPdf(QStringLiteral("/tmp/kopien.pdf"));
    RecordingPrinter recorder;
    ScriptedPrintDialog dialog;
    dialog.acceptCopies(3);
    dialog.acceptCopies(2, false);
    dialog.cancel();

    // Three copies asked: the document goes out three times; the printer stays.
    ASSERT_TRUE(printDialog().showPrinter());
    // The dialog was accepted with copies only, so the PDF file set before it must still be the
    // target.
    EXPECT_EQ(currentPrinter().pdfFile, QStringLiteral("/tmp/kopien.pdf"));
    ASSERT_TRUE(printer().print(QStringLiteral("Seite")));
    ASSERT_TRUE(printer().endDoc());
    // The copies stay with the printer until the dialog changes them; Cancel changes nothing.
    ASSERT_TRUE(printer().print(QStringLiteral("noch einmal")));
    ASSERT_TRUE(printer().endDoc());
    ASSERT_TRUE(printDialog().showPrinter());
    ASSERT_TRUE(printer().print(QStringLiteral("ungeordnet")));
    ASSERT_TRUE(printer().endDoc());
    // Cancel is reported as false, and the document printed after it shows that the copies were
    // left alone.
    EXPECT_FALSE(printDialog().showPrinter());
    ASSERT_TRUE(printer().print(QStringLiteral("nach Abbruch")));
    ASSERT_TRUE(printer().endDoc());

    ASSERT_EQ(recorder.documents().size(), 4);
    EXPECT_EQ(recorder.documents()[0].copies, 3);
    EXPECT_TRUE(recorder.documents()[0].collate);
    EXPECT_EQ(recorder.documents()[1].copies, 3);
    EXPECT_EQ(recorder.documents()[2].copies, 2);
    EXPECT_FALSE(recorder.documents()[2].collate);
    EXPECT_EQ(recorder.documents()[3].copies, 2);
}

// Separates choices that hold for one document from those that stay with the printer. Each choice
// is followed by a document printed without a new dialog, which shows what is left of it.
TEST(RecordingPrinter, RecordsThePagesAndTheirSetForOneDocumentAndTheOtherChoicesForLater)
{
    PrinterChoiceGuard keep;
    setPrintToPdf(QStringLiteral("/tmp/seiten.pdf"));
    RecordingPrinter recorder;
    ScriptedPrintDialog dialog;
    // The second argument asks for the last page first, as the recorded lastPageFirst confirms.
    dialog.acceptPages(QPageRanges::fromString(QStringLiteral("2-3")), true);

    ASSERT_TRUE(printDialog().showPrinter());
    ASSERT_TRUE(printer().print(QStringLiteral("Auswahl")));
    ASSERT_TRUE(printer().endDoc());
    ASSERT_TRUE(printer().print(QStringLiteral("ohne Dialog")));
    ASSERT_TRUE(printer().endDoc());
    // Two answers are queued and both dialogs are confirmed before anything prints. The second one
    // names no pages, so it has to clear the waiting page 5 instead of leaving it for the next
    // document.
    dialog.acceptPages(QPageRanges::fromString(QStringLiteral("5")));
    dialog.accept();
    ASSERT_TRUE(printDialog().showPrinter());
    ASSERT_TRUE(printDialog().showPrinter()); // confirmed again without pages: all of them
    ASSERT_TRUE(printer().print(QStringLiteral("alle")));
    ASSERT_TRUE(printer().endDoc());

    ASSERT_EQ(recorder.documents().size(), 3);
    EXPECT_EQ(recorder.documents()[0].chosenPages.toString().toStdString(), "2-3");
    EXPECT_TRUE(recorder.documents()[0].lastPageFirst);
    EXPECT_TRUE(recorder.documents()[1].chosenPages.isEmpty());
    EXPECT_TRUE(recorder.documents()[1].lastPageFirst); // the order stays with the printer
    EXPECT_TRUE(recorder.documents()[2].chosenPages.isEmpty());
    // Neither of the last two answers asked for reverse order, so accepting them put the order
    // back to first page first.
    EXPECT_FALSE(recorder.documents()[2].lastPageFirst);
    EXPECT_EQ(currentPrinter().pdfFile, QStringLiteral("/tmp/seiten.pdf"));

    // The page set goes with the pages; grey scale, sides and paper stay with the printer.
    PrinterChoice options{QString(), QStringLiteral("/tmp/optionen.pdf")};
    options.pageSet = PageSet::Even;
    options.grayscale = true;
    options.duplex = Duplex::LongSide;
    options.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF());
    dialog.accept(options);
    ASSERT_TRUE(printDialog().showPrinter());
    // One dialog, two documents: the first takes the even page set, the second is back to all
    // pages, and both keep grey scale, sides and paper.
    for (const QString& text : {QStringLiteral("gerade"), QStringLiteral("danach")}) {
        ASSERT_TRUE(printer().print(text));
        ASSERT_TRUE(printer().endDoc());
    }
    ASSERT_EQ(recorder.documents().size(), 5);
    EXPECT_EQ(recorder.documents()[3].pageSet, PageSet::Even);
    EXPECT_EQ(recorder.documents()[4].pageSet, PageSet::All);
    for (int n : {3, 4}) {
        const PrintedDocument& document = recorder.documents()[n];
        EXPECT_TRUE(document.grayscale) << n;
        EXPECT_EQ(document.duplex, Duplex::LongSide) << n;
        EXPECT_EQ(document.pageLayout.pageSize().id(), QPageSize::Letter) << n;
        EXPECT_EQ(document.pageLayout.orientation(), QPageLayout::Landscape) << n;
    }
    // The document recorded before the last dialog keeps its own values. An invalid page layout
    // stands for no paper chosen.
    EXPECT_FALSE(recorder.documents()[2].grayscale);
    EXPECT_FALSE(recorder.documents()[2].pageLayout.isValid());
    // Four dialogs were shown and four answers were scripted, so none may be left without an
    // answer.
    EXPECT_EQ(dialog.unscripted(), 0);
}

// Builds one document of two pages with changing fonts and pictures, then checks the record of
// each line and picture. After that a killed document and a failing printer show how a job ends
// without endDoc.
TEST(RecordingPrinter, RecordsLinesFontsPicturesPagesAndTheEnd)
{
    RecordingPrinter recorder;
    // While the recorder exists, printer() returns it, so code that prints through printer() needs
    // no change to be recorded.
    EXPECT_EQ(&printer(), &recorder);
    Printer& p = printer();
    p.setColorMode(vbPRCMMonochrome);
    p.setFontName(QString()); // nothing chosen: the default face
    p.setFontSize(14);
    p.setFontBold(true);
    EXPECT_FALSE(recorder.documentOpen()); // the document starts with the first output
    // Printing without a text makes an empty line, which is the first entry in the recorded texts.
    EXPECT_TRUE(p.print());
    EXPECT_TRUE(recorder.documentOpen());
    EXPECT_TRUE(p.print(QStringLiteral("    Ergebnisliste:")));
    // Each line keeps the font and colour in force when it was printed, so these changes must not
    // reach back to the title, which stays 14 points, bold, black and not underlined.
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontUnderline(true);
    p.setForeColor(Qt::red);
    // One call makes four lines: "\r\n" counts as a single break, and a lone "\r" or "\n" breaks
    // as well. With the empty line and the title the page then has six lines.
    EXPECT_TRUE(p.print(QStringLiteral("Zeile 1\r\nZeile 2\rZeile 3\nZeile 4")));
    // Without a given size a picture takes 15 twips a pixel: 401 * 15 = 6015 wide and 20 * 15 =
    // 300 high. The second call below gives its size, which is used instead.
    const QImage picture = filledImage(401, 20, Qt::blue);
    EXPECT_TRUE(p.paintPicture(picture, 600, 1000));
    EXPECT_TRUE(p.paintPicture(picture, 0, 0, 1000, 500));
    // A null image is refused and leaves no trace: the page ends up with two pictures, not three.
    EXPECT_FALSE(p.paintPicture(QImage(), 0, 0));
    EXPECT_TRUE(p.newPage());
    p.setFontUnderline(false);
    p.setFontItalic(true);
    EXPECT_TRUE(p.print(QStringLiteral("Seite 2")));
    EXPECT_TRUE(p.endDoc());
    EXPECT_FALSE(recorder.documentOpen());

    ASSERT_EQ(recorder.documents().size(), 1);
    const PrintedDocument& doc = recorder.documents()[0];
    EXPECT_TRUE(doc.ended);
    EXPECT_FALSE(doc.killed);
    EXPECT_TRUE(doc.monochrome);
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(doc.pages[0].texts(),
              (QStringList{QString(), QStringLiteral("    Ergebnisliste:"), QStringLiteral("Zeile 1"),
                           QStringLiteral("Zeile 2"), QStringLiteral("Zeile 3"), QStringLiteral("Zeile 4")}));
    const PrintedLine& title = doc.pages[0].lines[1];
    EXPECT_EQ(title.fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(title.fontSize, 14);
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.underline);
    EXPECT_EQ(title.color, QColor(Qt::black));
    // Index 5 is "Zeile 4", the last piece of the split text, so the style has to carry through to
    // the end of the split.
    const PrintedLine& body = doc.pages[0].lines[5];
    EXPECT_EQ(body.fontSize, 10);
    EXPECT_FALSE(body.bold);
    EXPECT_TRUE(body.underline);
    EXPECT_EQ(body.color, QColor(Qt::red));
    ASSERT_EQ(doc.pages[0].pictures.size(), 2);
    const PrintedPicture& natural = doc.pages[0].pictures[0];
    EXPECT_EQ(natural.x, 600);
    EXPECT_EQ(natural.y, 1000);
    EXPECT_EQ(natural.width, 6015); // 401 pixels
    EXPECT_EQ(natural.height, 300);
    // The picture came after all six lines of the page, and the record keeps that place in the
    // order.
    EXPECT_EQ(natural.linesBefore, 6);
    EXPECT_EQ(doc.pages[0].pictures[1].width, 1000);
    EXPECT_EQ(doc.pages[0].pictures[1].height, 500);
    ASSERT_EQ(doc.pages[1].lines.size(), 1);
    EXPECT_TRUE(doc.pages[1].lines[0].italic);
    EXPECT_EQ(recorder.texts().last(), QStringLiteral("Seite 2"));

    // A failed step: the caller kills the half-built job. A failing printer fails outright.
    EXPECT_TRUE(p.print(QStringLiteral("halb")));
    // A killed document stays in the list, marked as killed and not as ended, so a test can tell
    // an abandoned job from a finished one.
    p.killDoc();
    ASSERT_EQ(recorder.documents().size(), 2);
    EXPECT_TRUE(recorder.documents()[1].killed);
    EXPECT_FALSE(recorder.documents()[1].ended);
    // With the printer failing, print returns false and does not start a document, so the count
    // stays at two.
    recorder.setFailing(true);
    EXPECT_FALSE(p.print(QStringLiteral("nie")));
    EXPECT_EQ(recorder.documents().size(), 2);
}

TEST(QtPrinter, PrintsTextThatReadsBackFromThePdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    setPrintToPdf(pdf);

    QtPrinter p;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(14);
    p.setFontBold(true);
    ASSERT_TRUE(p.print(QStringLiteral("    Ergebnisliste:")));
    p.setFontSize(10);
    p.setFontBold(false);
    const QStringList lines = {QStringLiteral("     Gehäuseform: ...... TO-92"),
                               QStringLiteral("     Preis: ............ 0,25 €"),
                               QString(),
                               QStringLiteral("     BC547B   ß-hfe 450")};
    for (const QString& line : lines)
        ASSERT_TRUE(p.print(line));
    EXPECT_FALSE(QFile::exists(pdf)); // nothing goes out before the end of the document
    ASSERT_TRUE(p.endDoc());
    ASSERT_TRUE(QFile::exists(pdf));

    // Line by line, blanks collapsed and the page margin gone.
    QStringList printed;
    // The -layout option keeps what was printed on one line together on one line of the output.
    const QStringList read = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                 .split(QLatin1Char('\n'));
    for (const QString& line : read) {
        // pdftotext closes a page with a form feed, which must not count as text. Lines left empty
        // are skipped, and with them the blank line that was printed, so four of the five printed
        // lines are compared.
        const QString text = collapsed(line).trimmed().remove(QLatin1Char('\f'));
        if (!text.isEmpty())
            printed << text;
    }
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Ergebnisliste:"), QStringLiteral("Gehäuseform: ...... TO-92"),
                                    QStringLiteral("Preis: ............ 0,25 €"), QStringLiteral("BC547B ß-hfe 450")}));
}

// A line of ten megabytes prints as its start, up to the paper's right edge, and the next
// line below it: what lies beyond the paper is never laid out.
TEST(QtPrinter, PrintsAHugeLineAsFarAsThePaperReaches)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("huge.pdf"));
    setPrintToPdf(pdf);
    QtPrinter p;
    p.setFontName(QStringLiteral("Courier New"));
    // 10 << 20 is 10485760 letters without a blank, so whatever reaches the paper reads back as a
    // single word starting with HUGE.
    ASSERT_TRUE(p.print(QStringLiteral("HUGE") + QString(10 << 20, QLatin1Char('W'))));
    ASSERT_TRUE(p.print(QStringLiteral("next")));
    ASSERT_TRUE(p.endDoc());

    const QMap<QString, QRectF> words = wordBoxes(pdf);
    // Exactly two words, the cut line and "next". The message is shortened to 200 characters so
    // that a failure does not print the huge word.
    ASSERT_EQ(words.size(), 2) << QStringList(words.keys()).join(u' ').left(200).toStdString();
    // The map is sorted and capital letters come before small ones, so the huge word stands before
    // "next".
    const QString huge = words.firstKey();
    EXPECT_TRUE(huge.startsWith(QStringLiteral("HUGEWWWW"))) << huge.left(20).toStdString();
    EXPECT_LT(huge.size(), 400);
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QStringLiteral("/dev/null"));
    // The text has to run to the edge of the paper, not just to the end of the printable area; one
    // point is allowed for rounding.
    EXPECT_GE(words.first().right(), device.paperRect(QPrinter::Point).right() - 1);
    EXPECT_TRUE(words.contains(QStringLiteral("next")));
}

// Checks positions in points against a measuring device. Coordinates go in as twips, 1440 to the
// inch and 20 to the point, and count from the corner of the printable area, not of the paper.
TEST(QtPrinter, PlacesLinesAndPicturesOnThePrintableArea)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("lage.pdf"));
    setPrintToPdf(pdf);

    QtPrinter p;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(12);
    ASSERT_TRUE(p.print(QStringLiteral("ERSTE")));
    ASSERT_TRUE(p.print(QStringLiteral("ZWEITE")));
    // 30 x 20 pixels = 450 x 300 twips = 22.5 x 15 points, one inch right and two down.
    ASSERT_TRUE(p.paintPicture(filledImage(30, 20, QColor(255, 0, 0)), 1440, 2880));
    ASSERT_TRUE(p.print(QStringLiteral("DRITTE")));
    ASSERT_TRUE(p.endDoc());

    const PdfGeometry geometry = pdfGeometry(p.font());
    const QMap<QString, QRectF> words = wordBoxes(pdf);
    ASSERT_TRUE(words.contains(QStringLiteral("ERSTE")) && words.contains(QStringLiteral("ZWEITE"))
                && words.contains(QStringLiteral("DRITTE")));
    const QRectF first = words[QStringLiteral("ERSTE")];
    EXPECT_NEAR(first.left(), geometry.printable.left(), 1.5);
    EXPECT_NEAR(first.top(), geometry.printable.top(), 2.0);
    // One line height each, the picture in between moves nothing.
    EXPECT_NEAR(words[QStringLiteral("ZWEITE")].top() - first.top(), geometry.lineHeight, 0.3);
    EXPECT_NEAR(words[QStringLiteral("DRITTE")].top() - words[QStringLiteral("ZWEITE")].top(), geometry.lineHeight, 0.3);
    EXPECT_NEAR(words[QStringLiteral("DRITTE")].left(), first.left(), 0.3);

    // The rendered page is compared with points directly, so the checks below take one pixel as
    // one point.
    const QImage page = testsupport::pdfPageImage(pdf);
    ASSERT_FALSE(page.isNull());
    // The limits leave room for slightly blended colours, yet exclude both the white paper and the
    // black text, so the rectangle found is the picture alone.
    const QRect red = testsupport::pixelsWhere(page, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; });
    ASSERT_FALSE(red.isEmpty());
    // 1440 twips are 72 points to the right and 2880 twips are 144 points down, both added to the
    // printable corner.
    EXPECT_NEAR(red.left(), geometry.printable.left() + 72, 1.5);
    EXPECT_NEAR(red.top(), geometry.printable.top() + 144, 1.5);
    EXPECT_NEAR(red.width(), 22.5, 1.5);
    EXPECT_NEAR(red.height(), 15, 1.5);
}

TEST(QtPrinter, ContinuesOnANewPageWhenTheLineDoesNotFit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
    setPrintToPdf(pdf);

    QtPrinter p;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(14);
    const PdfGeometry geometry = pdfGeometry(p.font());
    // Only whole lines count, hence the rounding down. If 40 lines fit, 83 are printed: two full
    // pages and three lines on the third. The explicit newPage then opens a fourth page, although
    // the third has room left.
    const int perPage = int(geometry.printable.height() / geometry.lineHeight);
    const int total = perPage * 2 + 3;
    for (int i = 1; i <= total; ++i)
        ASSERT_TRUE(p.print(QStringLiteral("Zeile %1").arg(i)));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print(QStringLiteral("Neue Seite")));
    ASSERT_TRUE(p.endDoc());

    const QStringList pages = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                   QStringLiteral("-")})
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4);
    static const QRegularExpression number(QStringLiteral("Zeile (\\d+)"));
    // Runs on across the pages, so a line lost, repeated or out of order at a page break is
    // noticed, not just a wrong count.
    int expected = 1;
    for (int page = 0; page < 3; ++page) {
        int onPage = 0;
        for (auto it = number.globalMatch(pages[page]); it.hasNext(); ++expected, ++onPage)
            EXPECT_EQ(it.next().captured(1).toInt(), expected);
        EXPECT_EQ(onPage, page < 2 ? perPage : 3) << "page " << page + 1;
    }
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Neue Seite")));
}

// The pages chosen, in the order chosen, as often as asked: a document of three pages.
TEST(QtPrinter, PrintsThePagesOrderAndCopiesOfTheCurrentPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString one = QStringLiteral("Erste Seite"), two = QStringLiteral("Zweite Seite"),
                  three = QStringLiteral("Dritte Seite");
    // One choice of pages, order and copies with the page texts it must give. Pages are first
    // picked by range and set, then put in order, then repeated: with collate the whole run is
    // repeated, without it each page in turn. So 2 copies of "2-3", last page first, give 3, 2, 3,
    // 2 collated and 3, 3, 2, 2 otherwise.
    struct Case {
        int copies;
        bool collate;
        bool lastPageFirst;
        const char* pages; // as the dialog's page box takes them; "" for all
        QStringList printed; // each page's text, in order
        // The default lets the rows that do not choose a set leave this out.
        PageSet set = PageSet::All;
    };
    const Case cases[] = {
        {1, true, false, "", {one, two, three}},
        {3, true, false, "", {one, two, three, one, two, three, one, two, three}},
        {2, false, false, "", {one, one, two, two, three, three}},
        {0, true, false, "", {one, two, three}}, // no copies asked: one
        {1, true, false, "2-2", {two}},
        {1, true, false, "2-9", {two, three}}, // beyond the document: the pages there are
        {1, true, false, "1,3", {one, three}},
        {1, true, true, "", {three, two, one}},
        {1, true, true, "1-2", {two, one}},
        {2, true, true, "2-3", {three, two, three, two}},
        {2, false, true, "2-3", {three, three, two, two}},
        {1, true, false, "", {one, three}, PageSet::Odd},
        {1, true, false, "", {two}, PageSet::Even},
        {1, true, false, "2-3", {three}, PageSet::Odd}, // the document's own page numbers
        {2, false, true, "", {three, three, one, one}, PageSet::Odd},
        {2, true, false, "1,3", {one, three, one, three}, PageSet::Odd},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << (c.collate ? " collated" : " page by page")
                                        << (c.lastPageFirst ? " last first" : "") << " pages \"" << c.pages << '"'
                                        << " set " << int(c.set));
        // Each case writes to a file of its own, so no result of an earlier case can be read by
        // mistake.
        const QString pdf = dir.filePath(QStringLiteral("seiten%1.pdf").arg(++n));
        PrinterChoice choice{QString(), pdf, c.copies, c.collate, c.lastPageFirst,
                             QPageRanges::fromString(QString::fromLatin1(c.pages))};
        choice.pageSet = c.set;
        // Has to come before the first print, because a document takes the chosen pages from the
        // current printer when it starts.
        setCurrentPrinter(choice);
        QtPrinter p;
        ASSERT_TRUE(p.print(one));
        ASSERT_TRUE(p.paintPicture(filledImage(20, 20, Qt::black), 0, 600));
        ASSERT_TRUE(p.newPage());
        ASSERT_TRUE(p.print(two));
        ASSERT_TRUE(p.newPage());
        ASSERT_TRUE(p.print(three));
        ASSERT_TRUE(p.endDoc());
        // pdfPages gives the text of the pages joined by "|", so one comparison covers number,
        // order and content of the pages. The picture on the first page adds no text.
        EXPECT_EQ(testsupport::pdfPages(pdf), c.printed.join(QLatin1Char('|')).toStdString());
    }
}

// The pages are asked for one document: the next prints whole. Pages that the document
// does not have print nothing, and the printer says so.
TEST(QtPrinter, PagesChosenHoldForOneDocumentAndNoneOfTheDocumentFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString first = dir.filePath(QStringLiteral("erstes.pdf"));
    // The values in order are printer name, PDF file, copies, collate, last page first and pages.
    setCurrentPrinter(PrinterChoice{QString(), first, 1, true, true, QPageRanges::fromString(QStringLiteral("2"))});
    QtPrinter p;
    ASSERT_TRUE(p.print(QStringLiteral("Eins")));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print(QStringLiteral("Zwei")));
    EXPECT_TRUE(currentPrinter().pages.isEmpty()); // the started document took them
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(testsupport::pdfPages(first), "Zwei");

    const QString second = dir.filePath(QStringLiteral("zweites.pdf"));
    setCurrentPrinter(PrinterChoice{QString(), second, 1, true, true, {}});
    ASSERT_TRUE(p.print(QStringLiteral("Eins")));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print(QStringLiteral("Zwei")));
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(testsupport::pdfPages(second), "Zwei|Eins"); // the order stays

    const QString beyond = dir.filePath(QStringLiteral("jenseits.pdf"));
    // The document has two pages, so none of 3 to 4 exists. Unlike "2-9", which still prints the
    // pages there are, this leaves nothing to print: endDoc returns false, yet the document is
    // closed and no file is written.
    setCurrentPrinter(PrinterChoice{QString(), beyond, 1, true, false, QPageRanges::fromString(QStringLiteral("3-4"))});
    ASSERT_TRUE(p.print(QStringLiteral("Eins")));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print(QStringLiteral("Zwei")));
    EXPECT_FALSE(p.endDoc());
    EXPECT_FALSE(p.documentOpen());
    EXPECT_FALSE(QFile::exists(beyond));
}

// Grey when the program asks for it (monochrome, as before a record's picture) or the
// printer was chosen to print grey, in colour otherwise: red text and a red picture, the
// page rendered and looked at pixel by pixel.
TEST(QtPrinter, PrintsGreyWhenTheProgramOrTheChosenPrinterAsks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    struct Case {
        bool monochrome;
        bool grayscale;
        bool grey;
    };
    // Either request alone is enough for grey, and only the first case, with neither, may show
    // colour.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "monochrome " << c.monochrome << ", grey scale chosen " << c.grayscale);
        const QString pdf = dir.filePath(QStringLiteral("farbe%1.pdf").arg(++n));
        setCurrentPrinter(PrinterChoice{QString(), pdf, 1, true, false, {}, c.grayscale});
        QtPrinter p;
        if (c.monochrome)
            p.setColorMode(vbPRCMMonochrome);
        p.setFontSize(24);
        p.setForeColor(Qt::red);
        ASSERT_TRUE(p.print(QStringLiteral("ROT")));
        ASSERT_TRUE(p.paintPicture(filledImage(40, 40, QColor(255, 0, 0)), 0, 1440));
        ASSERT_TRUE(p.endDoc());
        const QImage page = testsupport::pdfPageImage(pdf);
        ASSERT_FALSE(page.isNull());
        // Coloured pixels must be missing exactly when grey is expected, so the colour case also
        // proves that the search can find them.
        EXPECT_EQ(testsupport::pixelsWhere(page, testsupport::coloured).isEmpty(), c.grey);
        // Pure red has a grey value of 87 (255 * 11 / 32), well under 200, so the same limit finds
        // text and picture whether the page came out red or grey.
        const QRect dark = testsupport::pixelsWhere(page, [](QRgb px) { return qGray(px) < 200; });
        // The picture starts 72 points down and is 40 * 15 / 20 = 30 points high, so it ends at
        // 102. Measured from the top of the letters that leaves at least 90, which the text or the
        // picture alone would not reach.
        EXPECT_GE(dark.height(), 90); // the text and, an inch below, the picture
    }
}

// The paper, orientation and margins chosen: the size of the PDF's page, where its first
// line stands, and how many lines a page takes.
TEST(QtPrinter, PrintsOnThePaperOrientationAndMarginsChosen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("quer.pdf"));
    PrinterChoice choice{QString(), pdf};
    // The margins are left, top, right and bottom in millimetres, all different, so a mix-up of
    // sides or a wrong rotation would move the first line.
    choice.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(20, 30, 25, 35),
                                    QPageLayout::Millimeter);
    setCurrentPrinter(choice);

    QtPrinter p;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(12);
    // The line height depends on the font and not on the paper, so the default device can supply
    // it; the printable area has to come from the chosen layout.
    const double lineHeight = pdfGeometry(p.font()).lineHeight;
    const QRectF printable = choice.pageLayout.paintRect(QPageLayout::Point);
    const int perPage = int(printable.height() / lineHeight);
    ASSERT_TRUE(p.print(QStringLiteral("ERSTE")));
    // "ERSTE" is line one, so this prints one line more than the page takes, and that last line
    // must stand alone on page two.
    for (int i = 2; i <= perPage + 1; ++i)
        ASSERT_TRUE(p.print(QStringLiteral("Zeile %1").arg(i)));
    ASSERT_TRUE(p.endDoc());

    // Letter is 8.5 by 11 inches; turned to landscape that is 11 * 72 = 792 by 8.5 * 72 = 612
    // points.
    EXPECT_EQ(testsupport::pdfPageSize(pdf), "792 x 612 pts (letter)");
    const QMap<QString, QRectF> words = wordBoxes(pdf);
    ASSERT_TRUE(words.contains(QStringLiteral("ERSTE")));
    // Millimetres to points: 20 * 72 / 25.4 is about 56.7 from the left, and 30 * 72 / 25.4 about
    // 85 from the top.
    EXPECT_NEAR(words[QStringLiteral("ERSTE")].left(), 20 * 72 / 25.4, 1.5);
    EXPECT_NEAR(words[QStringLiteral("ERSTE")].top(), 30 * 72 / 25.4, 2.0);
    const QStringList pages = QString::fromStdString(testsupport::pdfPages(pdf)).split(QLatin1Char('|'));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zeile %1").arg(perPage)));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("Zeile %1").arg(perPage + 1));
}

// The device a document is printed on, set up as the choice and the program ask: nothing
// chosen leaves the device's own paper and sides.
TEST(QtPrinter, SetsTheDeviceUpAsChosen)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QStringLiteral("/dev/null"));
    // Read before the first setUpDevice call, since the checks below compare against the untouched
    // device.
    const QPageLayout ownLayout = device.pageLayout();
    const QPrinter::DuplexMode ownDuplex = device.duplex();

    setUpDevice(device, PrinterChoice{}, false);
    EXPECT_TRUE(device.pageLayout().isEquivalentTo(ownLayout));
    EXPECT_EQ(device.duplex(), ownDuplex);
    EXPECT_EQ(device.colorMode(), QPrinter::Color);
    EXPECT_FALSE(device.fullPage());
    // The last argument is the program's wish for monochrome; it gives grey even though the choice
    // itself asks for nothing.
    setUpDevice(device, PrinterChoice{}, true);
    EXPECT_EQ(device.colorMode(), QPrinter::GrayScale);

    // A PDF file has no sides (Qt's PDF device keeps none): the sides only on a printer.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (!printers.isEmpty()) {
        QPrinter sided(QPrinterInfo::printerInfo(printers.first()), QPrinter::HighResolution);
        const std::pair<Duplex, QPrinter::DuplexMode> sides[] = {{Duplex::LongSide, QPrinter::DuplexLongSide},
                                                                 {Duplex::ShortSide, QPrinter::DuplexShortSide},
                                                                 {Duplex::Off, QPrinter::DuplexNone}};
        // Only modes the first printer offers are checked. On a machine with no printer, or one
        // without these modes, this part passes without testing anything.
        const QList<QPrinter::DuplexMode> offered = QPrinterInfo::printerInfo(printers.first()).supportedDuplexModes();
        PrinterChoice twoSided;
        for (const auto& [chosen, set] : sides) {
            if (!offered.contains(set))
                continue;
            twoSided.duplex = chosen;
            setUpDevice(sided, twoSided, false);
            EXPECT_EQ(sided.duplex(), set);
        }
    }

    // A layout given for the whole page still prints on the printable area.
    PrinterChoice choice;
    choice.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                    QPageLayout::Millimeter);
    // Full page mode would let printing start at the edge of the paper. setUpDevice has to turn it
    // off on the device and still keep the chosen paper, orientation and margins.
    choice.pageLayout.setMode(QPageLayout::FullPageMode);
    setUpDevice(device, choice, false);
    EXPECT_EQ(device.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(device.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(device.pageLayout().margins(QPageLayout::Millimeter).left(), 15, 0.01);
    EXPECT_FALSE(device.fullPage());
}

// Covers the ways a document comes to nothing: killed by the caller, sent to a printer that does
// not exist, or started with no printer at all. In each case no document may stay open, and the
// same QtPrinter is used again for the next.
TEST(QtPrinter, KillDocSendsNothingAndAMissingPrinterFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("verworfen.pdf"));
    setPrintToPdf(pdf);

    QtPrinter p;
    ASSERT_TRUE(p.print(QStringLiteral("halb fertig")));
    p.killDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_TRUE(p.endDoc()); // nothing open: nothing to send
    EXPECT_FALSE(QFile::exists(pdf));

    // An unknown name fails at the first print, not at endDoc, so the caller learns of it before
    // building the job.
    setCurrentPrinter(PrinterChoice{QStringLiteral("Lumora-kein-solcher-Drucker"), QString()});
    EXPECT_FALSE(p.print(QStringLiteral("x")));
    EXPECT_FALSE(p.documentOpen());

    // An empty choice means the default printer, so the rest can only be checked where there is
    // none. The checks above have already run by then, but the test is reported as skipped.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    setCurrentPrinter(PrinterChoice{});
    EXPECT_FALSE(p.print(QStringLiteral("x")));
    EXPECT_FALSE(p.paintPicture(filledImage(2, 2, Qt::black), 0, 0));
    EXPECT_FALSE(p.documentOpen());
}
