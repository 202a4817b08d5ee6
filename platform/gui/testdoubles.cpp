/*
 * Replaces the process-wide message boxes, save dialog, print dialog, printer, shell and clock
 * while a test runs. Each object installs itself when it is constructed and withdraws when it is
 * destroyed. The three dialogs take their answers from a queue, oldest first, so a test queues
 * them before the code asks; a call that finds none is noted apart. The printer and the shell
 * record what they are asked to do. A confirmed print dialog changes the current printer choice,
 * which the recording printer reads to tell whether it has a printer.
 */
#include "platform/gui/testdoubles.h"

namespace platform {

ScriptedMessageBoxes::ScriptedMessageBoxes() { setMessageBoxes(this); }

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    // One constructed later has taken this one's place and must stay installed. With A and then B,
    // destroying A first changes nothing, while destroying B first installs nullptr, not A again.
    if (&messageBoxes() == this)
        setMessageBoxes(nullptr);
}

void ScriptedMessageBoxes::answer(int result) { mAnswers.enqueue(result); }

int ScriptedMessageBoxes::show(const QString& text, int style, const QString& title)
{
    const MsgBoxLayout layout = decodeMsgBoxStyle(style);
    ShownMessageBox box;
    box.text = text;
    box.title = title;
    box.style = style;
    box.icon = layout.icon;
    box.buttons = layout.buttons;
    box.defaultButton = layout.defaultButton;
    box.answer = layout.escapeButton;
    // The answer leaves the queue even when the box does not offer it, so the answers behind it
    // still meet their own boxes. Such a box counts as unscripted and gets its escape button, as
    // with an empty queue.
    const std::optional<int> scripted = mAnswers.isEmpty() ? std::nullopt : std::optional<int>(mAnswers.dequeue());
    if (scripted && layout.answers.contains(*scripted))
        box.answer = *scripted;
    else
        mUnscripted.append(box);
    mShown.append(box);
    return box.answer;
}

ScriptedSaveDialog::ScriptedSaveDialog() { setSaveDialog(this); }

ScriptedSaveDialog::~ScriptedSaveDialog()
{
    if (&saveDialog() == this)
        setSaveDialog(nullptr);
}

void ScriptedSaveDialog::choose(const QString& fileName) { mAnswers.enqueue(fileName); }
void ScriptedSaveDialog::cancel() { mAnswers.enqueue(std::nullopt); }

std::optional<QString> ScriptedSaveDialog::askFileName(const SaveRequest& request, int* /*filterIndex*/)
{
    mRequests.append(request);
    // A queued cancel() returns nullopt too, but only an empty queue marks the request as
    // unscripted.
    if (mAnswers.isEmpty()) {
        mUnscripted.append(request);
        return std::nullopt;
    }
    return mAnswers.dequeue();
}

ScriptedPrintDialog::ScriptedPrintDialog() { setPrintDialog(this); }

ScriptedPrintDialog::~ScriptedPrintDialog()
{
    if (&printDialog() == this)
        setPrintDialog(nullptr);
}

void ScriptedPrintDialog::accept(const PrinterChoice& choice) { mAnswers.enqueue(Answer{choice, false}); }
void ScriptedPrintDialog::acceptCopies(int copies, bool collate)
{
    mAnswers.enqueue(Answer{PrinterChoice{QString(), QString(), copies, collate}, true});
}
void ScriptedPrintDialog::acceptPages(const QPageRanges& pages, bool lastPageFirst)
{
    PrinterChoice choice;
    choice.pages = pages;
    choice.lastPageFirst = lastPageFirst;
    mAnswers.enqueue(Answer{choice, false, true});
}
void ScriptedPrintDialog::cancel() { mAnswers.enqueue(std::nullopt); }

bool ScriptedPrintDialog::showPrinter()
{
    ++mShown;
    if (mAnswers.isEmpty()) {
        ++mUnscripted;
        return false;
    }
    const std::optional<Answer> answer = mAnswers.dequeue();
    if (!answer)
        return false;
    // Like the dialog, every confirmation sets the pages of the next document anew.
    const PrinterChoice& choice = answer->choice;
    // Starting from the current choice keeps what the answer does not cover. Pages and page set
    // are replaced each time: after acceptPages(), a confirmed acceptCopies(3, true) sets 3 copies
    // and puts the pages back to their defaults.
    PrinterChoice next = currentPrinter();
    next.pages = choice.pages;
    next.pageSet = choice.pageSet;
    if (answer->pagesOnly) {
        next.lastPageFirst = choice.lastPageFirst;
    } else if (answer->copiesOnly) {
        next.copies = choice.copies;
        next.collate = choice.collate;
    } else if (!choice.printerName.isEmpty() || !choice.pdfFile.isEmpty()) {
        // An answer that names neither a printer nor a PDF file does not get here, so its other
        // settings, such as copies, are not taken over.
        next = choice;
    }
    setCurrentPrinter(next);
    return true;
}

QStringList PrintedPage::texts() const
{
    QStringList result;
    for (const PrintedLine& line : lines)
        result << line.text;
    return result;
}

RecordingPrinter::RecordingPrinter() { setPrinter(this); }

RecordingPrinter::~RecordingPrinter()
{
    if (&printer() == this)
        setPrinter(nullptr);
}

bool RecordingPrinter::hasPrinter() const
{
    const PrinterChoice choice = currentPrinter();
    return !mNoDefaultPrinter || !choice.pdfFile.isEmpty() || !choice.printerName.isEmpty();
}

// Printing calls run this first, so the first one opens a document and later ones go on with it. A
// failure while a document is open kills that document.
bool RecordingPrinter::startDoc()
{
    if (mFailing || !hasPrinter()) {
        if (mOpen)
            killDoc();
        return false;
    }
    if (!mOpen) {
        PrintedDocument document;
        document.monochrome = monochrome();
        // The settings are copied once, so a choice made while the document is open does not alter
        // its record.
        const PrinterChoice choice = startDocumentChoice();
        document.copies = choice.copies;
        document.collate = choice.collate;
        document.lastPageFirst = choice.lastPageFirst;
        document.chosenPages = choice.pages;
        document.pageSet = choice.pageSet;
        document.grayscale = choice.grayscale;
        document.duplex = choice.duplex;
        document.pageLayout = choice.pageLayout;
        mDocuments.append(document);
        mOpen = true;
    }
    return true;
}

bool RecordingPrinter::printLine(const QString& line)
{
    if (!startDoc())
        return false;
    PrintedLine printed;
    printed.text = line;
    printed.fontName = fontName();
    printed.fontSize = fontSize();
    printed.bold = fontBold();
    printed.italic = fontItalic();
    printed.underline = fontUnderline();
    printed.color = foreColor();
    // Needs a new PrintedDocument to begin with one page, since startDoc() adds none.
    mDocuments.last().pages.last().lines.append(printed);
    return true;
}

bool RecordingPrinter::drawPicture(const QImage& picture, double xTwips, double yTwips, double widthTwips,
                                   double heightTwips)
{
    if (!startDoc())
        return false;
    PrintedPage& page = mDocuments.last().pages.last();
    // The line count keeps the picture's place among the text: 2 means it was drawn after two
    // lines.
    page.pictures.append(PrintedPicture{picture, xTwips, yTwips, widthTwips, heightTwips, int(page.lines.size())});
    return true;
}

bool RecordingPrinter::newPage()
{
    if (!startDoc())
        return false;
    mDocuments.last().pages.append(PrintedPage());
    return true;
}

bool RecordingPrinter::endDoc()
{
    if (!mOpen)
        return true;
    mDocuments.last().ended = true;
    mOpen = false;
    return true;
}

void RecordingPrinter::killDoc()
{
    if (!mOpen)
        return;
    // The killed document stays in the list with its pages, so texts() can still read it.
    mDocuments.last().killed = true;
    mOpen = false;
}

QStringList RecordingPrinter::texts() const
{
    QStringList result;
    if (mDocuments.isEmpty())
        return result;
    for (const PrintedPage& page : mDocuments.last().pages)
        result << page.texts();
    return result;
}

RecordingShell::RecordingShell() { setShell(this); }

RecordingShell::~RecordingShell()
{
    if (&shell() == this)
        setShell(nullptr);
}

void RecordingShell::activate()
{
    if (mOnActivate)
        mOnActivate();
}

bool RecordingShell::startProgram(const QString& path)
{
    mStarted << path;
    return mStartResult;
}

void RecordingShell::openDocument(const QString& path) { mOpened << path; }

std::optional<int> RecordingShell::startAndWait(const QString& path, const QStringList& arguments)
{
    mWaited.append(ShellCall{path, arguments});
    return mWaitResult;
}

QList<ExplorerWindow> RecordingShell::explorerWindows()
{
    QList<ExplorerWindow> windows;
    // The quit action holds this shell, so it must not run after the shell is gone. It only notes
    // the URL; the window is listed again next time.
    for (const QString& url : mExplorerUrls)
        windows.append(ExplorerWindow{url, [this, url] { mQuit << url; }});
    return windows;
}

bool RecordingShell::claimSingleInstance(const QString& key, std::function<void()> onActivate)
{
    // Refused claims are noted too, but leave the callback of an earlier claim in place for
    // activate().
    mClaims << key;
    if (mOtherInstance)
        return false;
    mOnActivate = std::move(onActivate);
    return true;
}

FixedClock::FixedClock(const QDateTime& when)
    : mNow(when)
{
    setClock(this);
}

FixedClock::~FixedClock()
{
    if (&clock() == this)
        setClock(nullptr);
}

} // namespace platform
