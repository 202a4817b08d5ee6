#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;

namespace platform {

// A printer's double-sided printing; PrinterDefault leaves it to the printer.
enum class Duplex { PrinterDefault, Off, LongSide, ShortSide };
// Which of the pages in range a document prints, by their page numbers.
enum class PageSet { All, Odd, Even };

// The printer that documents go to: a PDF file when pdfFile is set, else the named
// printer, else the system's default printer; how many copies of each document it
// prints, collated (the whole document again and again) or not (each page again and
// again); whether the last page comes first; whether it prints in grey scale, on both
// sides of the sheet, and on which paper, which way round and within which margins; and
// which pages of the next document it prints. The pages and their set are asked for one
// document: the document that starts next uses them up, and any later one prints whole.
struct PrinterChoice {
    QString printerName;
    QString pdfFile;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
    QPageRanges pages{}; // page numbers from 1; empty: every page
    bool grayscale = false;
    Duplex duplex = Duplex::PrinterDefault;
    QPageLayout pageLayout{}; // invalid: the printer's own paper, orientation and margins
    PageSet pageSet = PageSet::All;
};

// The current printer. It starts as the default printer, or as the PDF file named by the
// environment variable LUMORA_PRINT_PDF; the print dialog changes it.
PrinterChoice currentPrinter();
void setCurrentPrinter(const PrinterChoice& choice);
// Shorthand: documents go to this PDF file from now on.
void setPrintToPdf(const QString& pdfFile);
// The current printer for a document that starts now; its pages are used up by it.
PrinterChoice startDocumentChoice();

// The pages of a document of pageCount pages in the order a printer gets them (numbers
// from 1): those among the chosen pages and in the chosen set (odd or even page numbers),
// the last first when asked, and each copy after the other when collated, else each page
// as often as there are copies. Empty when the chosen pages hold none of the document.
QList<int> pagesToSend(int pageCount, const PrinterChoice& choice);

// Sets a device up as the choice asks: grey scale when the choice or the program
// (monochrome) asks for it, the choice's double-sided printing and page layout when it
// has them. Printable area only (fullPage off). The print dialog opens on a device set up
// this way, and every document is printed on one.
void setUpDevice(QPrinter& device, const PrinterChoice& choice, bool monochrome);

enum PrinterColorMode : int { vbPRCMMonochrome = 1, vbPRCMColor = 2 };

// The printer as a text device (the VB Printer object). The font and colour properties
// apply to the next output and stay until changed, across documents. A document starts
// with the first output and ends with endDoc() (sent to the printer) or killDoc()
// (discarded). Output calls return false when the printer cannot print (no printer, a
// failed job); after a failure the half-built document is discarded.
class Printer {
public:
    virtual ~Printer() = default;

    // An empty face name selects the default face, "Courier New".
    void setFontName(const QString& face);
    QString fontName() const { return mFontName; }
    void setFontSize(double points) { mFontSize = points; }
    double fontSize() const { return mFontSize; }
    void setFontBold(bool bold) { mFontBold = bold; }
    bool fontBold() const { return mFontBold; }
    void setFontItalic(bool italic) { mFontItalic = italic; }
    bool fontItalic() const { return mFontItalic; }
    void setFontUnderline(bool underline) { mFontUnderline = underline; }
    bool fontUnderline() const { return mFontUnderline; }
    void setForeColor(const QColor& color) { mForeColor = color; }
    QColor foreColor() const { return mForeColor; }
    // vbPRCMMonochrome prints in grey scale from the next document on; never reset by the
    // printer. A printer chosen to print in grey scale prints every document so anyway.
    void setColorMode(int mode) { mColorMode = mode; }
    bool monochrome() const { return mColorMode == vbPRCMMonochrome; }
    // The font in force.
    QFont font() const;

    // Print: each line of the text (split at CR LF, CR or LF) at the current position: the
    // left edge of the printable area, one line height further down each time; a line
    // that does not fit goes on a new page. Print "" is an empty line.
    bool print(const QString& text = QString());
    virtual bool newPage() = 0;
    // The picture with its top-left corner at x, y twips from the printable origin;
    // width and height in twips, or its natural size (15 twips a pixel) when not given.
    // The print position does not move.
    bool paintPicture(const QImage& picture, double xTwips, double yTwips,
                      double widthTwips = -1, double heightTwips = -1);
    virtual bool endDoc() = 0;
    virtual void killDoc() = 0;
    // True when the current printer names somewhere for documents to go: a PDF file, a
    // printer that exists, or the system's default printer when there is one.
    virtual bool hasPrinter() const = 0;

    static constexpr double twipsPerPixel = 15.0;
    static QString defaultFontName() { return QStringLiteral("Courier New"); }

protected:
    virtual bool printLine(const QString& line) = 0;
    virtual bool drawPicture(const QImage& picture, double xTwips, double yTwips,
                             double widthTwips, double heightTwips) = 0;

private:
    QString mFontName = defaultFontName();
    double mFontSize = 10.0;
    bool mFontBold = false;
    bool mFontItalic = false;
    bool mFontUnderline = false;
    QColor mForeColor = Qt::black;
    int mColorMode = vbPRCMColor;
};

// Prints through QPrinter and QPainter (printable area only, fullPage off) to the
// current printer. The first output picks the printer (failing when there is none), sets
// it up (setUpDevice) and lays out against its metrics, on its paper; the pages are
// painted when endDoc() sends the document, so killDoc() sends nothing at all. The
// current printer's pages, page set, page order and copies are applied here, once for
// every printout: the document sent holds the pages chosen, in their order, each copy
// painted into it, so a PDF file holds them as a printer would print them. endDoc()
// sends nothing and fails when the chosen pages hold none of the document.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    bool newPage() override;
    bool endDoc() override;
    void killDoc() override;
    bool hasPrinter() const override;
    bool documentOpen() const { return mPrinter != nullptr; }

protected:
    bool printLine(const QString& line) override;
    bool drawPicture(const QImage& picture, double xTwips, double yTwips,
                     double widthTwips, double heightTwips) override;

private:
    struct Item;
    bool startDoc();

    std::unique_ptr<QPrinter> mPrinter;
    std::vector<Item> mItems;
    PrinterChoice mChoice;  // the current printer when the document started
    double mY = 0;          // current position below the top of the printable area, device units
    double mPageHeight = 0; // printable height, device units
    double mLineWidth = 0;  // from the printable area's left edge to the paper's right edge, device units
};

Printer& printer();             // the installed one (Qt implementation by default)
void setPrinter(Printer* p);    // nullptr restores the Qt implementation; not owned

} // namespace platform
