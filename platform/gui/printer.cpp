/*
 * Collects a document's lines and pictures as items in device units and paints them in one pass
 * when the document ends. The first output opens the document through startDoc(), which copies the
 * current printer choice, so a choice changed later reaches only the next document. Until then
 * pages exist only as break items in the list; endDoc() cuts the list into pages and pagesToSend()
 * gives their order. Both endDoc() and killDoc() drop the device and the items, so the next output
 * starts afresh.
 */
#include "platform/gui/printer.h"

#include "platform/core/app.h"
#include "platform/gui/fittedtext.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

Printer* installedPrinter = nullptr;

PrinterChoice& choiceValue()
{
    // Built at the first call, so the environment variable is read once, then; the reference
    // returned is the one shared choice, which the functions below write to.
    static PrinterChoice choice{QString(), qEnvironmentVariable("LUMORA_PRINT_PDF")};
    return choice;
}

} // namespace

PrinterChoice currentPrinter() { return choiceValue(); }
void setCurrentPrinter(const PrinterChoice& choice) { choiceValue() = choice; }
// The whole choice is replaced, so copies, paper, duplex and the rest go back to their defaults.
void setPrintToPdf(const QString& pdfFile) { choiceValue() = PrinterChoice{QString(), pdfFile}; }

PrinterChoice startDocumentChoice()
{
    // Copied before the pages and their set are cleared, so this document keeps them; copies,
    // order and paper stay for later documents too.
    const PrinterChoice choice = choiceValue();
    choiceValue().pages = QPageRanges();
    choiceValue().pageSet = PageSet::All;
    return choice;
}

// For 5 pages, the odd set, last page first and 2 copies, the chosen pages are 5, 3, 1; collated
// they go out as 5, 3, 1, 5, 3, 1, otherwise as 5, 5, 3, 3, 1, 1.
QList<int> pagesToSend(int pageCount, const PrinterChoice& choice)
{
    QList<int> chosen;
    for (int page = 1; page <= pageCount; ++page) {
        // Compares two truths: page 4 is not odd and Even is not Odd, so both sides are false and
        // the page is in the set.
        const bool inSet = choice.pageSet == PageSet::All || (page % 2 == 1) == (choice.pageSet == PageSet::Odd);
        if ((choice.pages.isEmpty() || choice.pages.contains(page)) && inSet)
            chosen.append(page);
    }
    if (choice.lastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    const int copies = std::max(1, choice.copies);
    QList<int> order;
    // Just one of the two copy loops repeats: the outer one when collating, the inner one when
    // not.
    for (int round = 0; round < (choice.collate ? copies : 1); ++round) {
        for (const int page : chosen) {
            for (int copy = 0; copy < (choice.collate ? 1 : copies); ++copy)
                order.append(page);
        }
    }
    return order;
}

void setUpDevice(QPrinter& device, const PrinterChoice& choice, bool monochrome)
{
    if (choice.pageLayout.isValid())
        device.setPageLayout(choice.pageLayout);
    device.setFullPage(false);
    device.setColorMode(monochrome || choice.grayscale ? QPrinter::GrayScale : QPrinter::Color);
    switch (choice.duplex) {
    case Duplex::PrinterDefault:
        break;
    case Duplex::Off:
        device.setDuplex(QPrinter::DuplexNone);
        break;
    case Duplex::LongSide:
        device.setDuplex(QPrinter::DuplexLongSide);
        break;
    case Duplex::ShortSide:
        device.setDuplex(QPrinter::DuplexShortSide);
        break;
    }
}

void Printer::setFontName(const QString& face) { mFontName = face.isEmpty() ? defaultFontName() : face; }

QFont Printer::font() const
{
    QFont f(mFontName);
    // QFont takes only sizes above zero, so anything else falls back to 10 points.
    f.setPointSizeF(mFontSize > 0 ? mFontSize : 10.0);
    f.setBold(mFontBold);
    f.setItalic(mFontItalic);
    f.setUnderline(mFontUnderline);
    return f;
}

bool Printer::print(const QString& text)
{
    // CR LF stands first so that the pair counts as one break. Text ending in a break prints an
    // empty line after it, and empty text still gives one empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = text.split(lineBreak);
    for (const QString& line : lines) {
        if (!printLine(line))
            return false;
    }
    return true;
}

bool Printer::paintPicture(const QImage& picture, double xTwips, double yTwips, double widthTwips, double heightTwips)
{
    if (picture.isNull())
        return false;
    // Each negative measure falls back on its own, so giving just one does not keep the
    // proportions. A picture 100 pixels wide becomes 1500 twips.
    if (widthTwips < 0)
        widthTwips = picture.width() * twipsPerPixel;
    if (heightTwips < 0)
        heightTwips = picture.height() * twipsPerPixel;
    return drawPicture(picture, xTwips, yTwips, widthTwips, heightTwips);
}

// The kind tells which fields count: baseline, font, colour and text for Text, image and target
// for Picture, none for PageBreak. Positions are measured from the printable origin of the item's
// own page.
struct QtPrinter::Item {
    enum Kind { Text, Picture, PageBreak } kind = Text;
    QPointF baseline;
    QFont font;
    QColor color;
    QString text;
    QImage image;
    QRectF target;
};

// Defined here because the members need the complete QPrinter and Item, which the header only
// declares.
QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::hasPrinter() const
{
    const PrinterChoice choice = currentPrinter();
    if (!choice.pdfFile.isEmpty())
        return true;
    return !(choice.printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(choice.printerName))
                .isNull();
}

bool QtPrinter::startDoc()
{
    // Each output call comes through here; an open document keeps its device and its choice.
    if (mPrinter)
        return true;
    const PrinterChoice choice = startDocumentChoice();
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!choice.pdfFile.isEmpty()) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(choice.pdfFile);
    } else {
        const QPrinterInfo info = choice.printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                               : QPrinterInfo::printerInfo(choice.printerName);
        if (info.isNull())
            return false;
        device->setOutputFormat(QPrinter::NativeFormat);
        device->setPrinterName(info.printerName());
        if (!device->isValid())
            return false;
    }
    setUpDevice(*device, choice, monochrome());
    device->setDocName(AppInfo::title());
    mChoice = choice;
    // Measured only after setUpDevice(), whose page layout decides the printable area, and in the
    // device's pixels, the unit of mY and of the items.
    mPageHeight = device->pageRect(QPrinter::DevicePixel).height();
    // From the printable area's left edge to the paper's right one.
    mLineWidth = device->paperRect(QPrinter::DevicePixel).right() - device->pageRect(QPrinter::DevicePixel).left();
    // Set only once the checks have passed: a failed start leaves no device, and the next output
    // tries again.
    mPrinter = std::move(device);
    mItems.clear();
    mY = 0;
    return true;
}

bool QtPrinter::printLine(const QString& line)
{
    if (!startDoc())
        return false;
    const QFont f = font();
    // Measured against the printer, whose resolution differs from the screen's.
    const QFontMetricsF metrics(f, mPrinter.get());
    const double height = metrics.height();
    // On a page 1000 units high with lines of 60, a line at 960 would end at 1020 and goes to a
    // new page. At the top of a page a line is placed even if it is too high, else it would only
    // leave an empty page behind.
    if (mY > 0 && mY + height > mPageHeight) {
        if (!newPage())
            return false;
    }
    if (!line.isEmpty()) {
        Item item;
        item.kind = Item::Text;
        // Text is drawn from its baseline, so the ascent is added to the line's top.
        item.baseline = QPointF(0, mY + metrics.ascent());
        item.font = f;
        item.color = foreColor();
        // What lies beyond the paper is never laid out: a line of megabytes prints at once.
        item.text = textCoveringWidth(line, metrics, mLineWidth);
        mItems.push_back(std::move(item));
    }
    mY += height;
    return true;
}

bool QtPrinter::drawPicture(const QImage& picture, double xTwips, double yTwips, double widthTwips, double heightTwips)
{
    if (!startDoc())
        return false;
    // An inch is 1440 twips: at 600 dots per inch, 1440 twips become 600 units.
    const double perTwip = mPrinter->resolution() / 1440.0;
    Item item;
    item.kind = Item::Picture;
    item.image = picture;
    item.target = QRectF(xTwips * perTwip, yTwips * perTwip, widthTwips * perTwip, heightTwips * perTwip);
    mItems.push_back(std::move(item));
    return true;
}

bool QtPrinter::newPage()
{
    if (!startDoc())
        return false;
    // The break is kept even with nothing before it, so a document that begins with newPage() has
    // an empty first page.
    Item item;
    item.kind = Item::PageBreak;
    mItems.push_back(std::move(item));
    mY = 0;
    return true;
}

bool QtPrinter::endDoc()
{
    if (!mPrinter)
        return true; // nothing printed, nothing to send
    // The pages as ranges of items, each page's break left out.
    std::vector<std::pair<std::size_t, std::size_t>> pages{{0, 0}};
    // Text, picture, break, text gives the ranges 0 to 2 and 3 to 4, each end excluded.
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        if (mItems[i].kind == Item::PageBreak)
            pages.emplace_back(i + 1, i + 1);
        else
            pages.back().second = i + 1;
    }
    const QList<int> order = pagesToSend(int(pages.size()), mChoice);
    bool ok = !order.isEmpty(); // a page range beyond the document: nothing to send
    if (ok) {
        QPainter painter;
        if (!painter.begin(mPrinter.get())) {
            ok = false;
        } else {
            for (qsizetype n = 0; n < order.size(); ++n) {
                // The painter begins on a first page, so a new one is asked for only before the
                // later ones.
                if (n > 0 && !mPrinter->newPage())
                    ok = false;
                // Page numbers count from 1, the ranges from 0; a page sent in several copies is
                // painted again from the same items.
                const auto [first, last] = pages[std::size_t(order[n] - 1)];
                for (std::size_t i = first; i < last; ++i) {
                    const Item& item = mItems[i];
                    if (item.kind == Item::Text) {
                        painter.setFont(item.font);
                        painter.setPen(item.color);
                        painter.drawText(item.baseline, item.text);
                    } else {
                        painter.drawImage(item.target, item.image);
                    }
                }
            }
            if (!painter.end())
                ok = false;
        }
    }
    // Reached after a failure too, so a failed document is dropped and not sent again by the next
    // endDoc().
    mPrinter.reset();
    mItems.clear();
    mY = 0;
    return ok;
}

void QtPrinter::killDoc()
{
    // No painter has begun on the device before endDoc(), so dropping it prints nothing.
    mPrinter.reset();
    mItems.clear();
    mY = 0;
}

Printer& printer()
{
    static QtPrinter qtPrinter;
    // The Qt printer lives on while another is installed, and comes back with its fonts and any
    // open document.
    return installedPrinter ? *installedPrinter : qtPrinter;
}

void setPrinter(Printer* p) { installedPrinter = p; }

} // namespace platform
