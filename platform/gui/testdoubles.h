#pragma once
#include "platform/core/clock.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/printer.h"
#include "platform/gui/shell.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

// Test doubles for the platform's outside effects. Each installs itself when constructed
// and, while still installed, restores the Qt implementation when destroyed, so a test
// writes
//     platform::ScriptedMessageBoxes boxes;
//     boxes.answer(platform::vbYes);
// Nothing here shows a window or blocks. The platform library does not link GoogleTest,
// so a box or dialog the test did not script cannot fail the test by itself: it is
// recorded in unscripted() and answered like Escape would answer it (Cancel). Tests check
// that unscripted() is empty.
namespace platform {

// A message box as it was shown.
struct ShownMessageBox {
    QString text;
    QString title;
    int style = 0;
    MsgBoxIcon icon = MsgBoxIcon::None;
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    int defaultButton = vbOK;  // the answer of the preselected button
    int answer = vbOK;         // what the box answered
};

class ScriptedMessageBoxes : public MessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer (a MsgBoxResult) for the next box.
    void answer(int result);
    int show(const QString& text, int style, const QString& title) override;

    const QList<ShownMessageBox>& shown() const { return mShown; }
    // Boxes without a fitting answer: none queued, or one that is not among the box's buttons.
    const QList<ShownMessageBox>& unscripted() const { return mUnscripted; }
    int pendingAnswers() const { return mAnswers.size(); }

private:
    QQueue<int> mAnswers;
    QList<ShownMessageBox> mShown;
    QList<ShownMessageBox> mUnscripted;
};

class ScriptedSaveDialog : public SaveDialog {
public:
    ScriptedSaveDialog();
    ~ScriptedSaveDialog() override;
    ScriptedSaveDialog(const ScriptedSaveDialog&) = delete;
    ScriptedSaveDialog& operator=(const ScriptedSaveDialog&) = delete;

    void choose(const QString& fileName);  // the next dialog returns this name
    void cancel();                         // the next dialog is cancelled

    const QList<SaveRequest>& requests() const { return mRequests; }
    const QList<SaveRequest>& unscripted() const { return mUnscripted; }

protected:
    // The name scripted, under the filter the request selects.
    std::optional<QString> askFileName(const SaveRequest& request, int* filterIndex) override;

private:
    QQueue<std::optional<QString>> mAnswers;
    QList<SaveRequest> mRequests;
    QList<SaveRequest> mUnscripted;
};

class ScriptedPrintDialog : public PrintDialog {
public:
    ScriptedPrintDialog();
    ~ScriptedPrintDialog() override;
    ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
    ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

    // The next dialog is confirmed; a non-empty choice becomes the current printer, with its
    // copies, collation, page order, colour mode, sides, page layout, pages and page set.
    // Without one the printer stays, and the next document prints every page.
    void accept(const PrinterChoice& choice = {});
    // The next dialog is confirmed with this number of copies; the printer stays.
    void acceptCopies(int copies, bool collate = true);
    // The next dialog is confirmed with these pages (empty: all) and page order; the
    // printer and its copies stay.
    void acceptPages(const QPageRanges& pages, bool lastPageFirst = false);
    void cancel();
    bool showPrinter() override;

    int timesShown() const { return mShown; }
    int unscripted() const { return mUnscripted; }

private:
    struct Answer {
        PrinterChoice choice;
        bool copiesOnly = false;
        bool pagesOnly = false;
    };
    QQueue<std::optional<Answer>> mAnswers;
    int mShown = 0;
    int mUnscripted = 0;
};

struct PrintedLine {
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
};

struct PrintedPicture {
    QImage image;
    double x = 0;      // twips from the printable origin
    double y = 0;
    double width = 0;  // twips
    double height = 0;
    int linesBefore = 0; // lines already on the page when it was painted
};

struct PrintedPage {
    QList<PrintedLine> lines;
    QList<PrintedPicture> pictures;
    QStringList texts() const;
};

struct PrintedDocument {
    QList<PrintedPage> pages{PrintedPage()};
    bool monochrome = false; // the colour mode when the document started
    int copies = 1;          // the current printer's copies, collation, page order and pages when it started
    bool collate = true;
    bool lastPageFirst = false;
    QPageRanges chosenPages{}; // empty: every page
    PageSet pageSet = PageSet::All;
    bool grayscale = false;  // the current printer's colour mode, sides and page layout then
    Duplex duplex = Duplex::PrinterDefault;
    QPageLayout pageLayout{};
    bool ended = false;      // endDoc
    bool killed = false;     // killDoc
};

// Records documents instead of printing: every document started, open or finished.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    bool newPage() override;
    bool endDoc() override;
    void killDoc() override;

    // From now on every output fails (no printer, a failed job).
    void setFailing(bool failing) { mFailing = failing; }
    // The system has no default printer: hasPrinter() is false until a PDF file or a
    // printer is chosen, and output fails meanwhile.
    void setNoDefaultPrinter(bool none) { mNoDefaultPrinter = none; }
    bool hasPrinter() const override;

    const QList<PrintedDocument>& documents() const { return mDocuments; }
    bool documentOpen() const { return mOpen; }
    // The text of every line of the last document, page after page.
    QStringList texts() const;

protected:
    bool printLine(const QString& line) override;
    bool drawPicture(const QImage& picture, double xTwips, double yTwips,
                     double widthTwips, double heightTwips) override;

private:
    bool startDoc();

    QList<PrintedDocument> mDocuments;
    bool mOpen = false;
    bool mFailing = false;
    bool mNoDefaultPrinter = false;
};

struct ShellCall {
    QString path;
    QStringList arguments;
};

// Records starts and opens; results are scripted (starts succeed and exit with 0 unless set).
class RecordingShell : public Shell {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    void setStartResult(bool started) { mStartResult = started; }
    void setWaitResult(std::optional<int> exitCode) { mWaitResult = exitCode; }
    // The open file-manager windows, by location; quitting one records it.
    void setExplorerWindows(const QStringList& locationUrls) { mExplorerUrls = locationUrls; }
    // Whether another instance holds the key already.
    void setOtherInstanceRunning(bool running) { mOtherInstance = running; }
    // Runs the hand-over callback of the last successful claim, as a later start would.
    void activate();

    bool startProgram(const QString& path) override;
    void openDocument(const QString& path) override;
    std::optional<int> startAndWait(const QString& path, const QStringList& arguments = {}) override;
    QList<ExplorerWindow> explorerWindows() override;
    bool claimSingleInstance(const QString& key, std::function<void()> onActivate) override;

    const QStringList& started() const { return mStarted; }   // paths as given
    const QStringList& opened() const { return mOpened; }
    const QList<ShellCall>& waited() const { return mWaited; }
    const QStringList& quitWindows() const { return mQuit; }
    const QStringList& claims() const { return mClaims; }

private:
    bool mStartResult = true;
    std::optional<int> mWaitResult = 0;
    bool mOtherInstance = false;
    QStringList mExplorerUrls;
    std::function<void()> mOnActivate;
    QStringList mStarted;
    QStringList mOpened;
    QList<ShellCall> mWaited;
    QStringList mQuit;
    QStringList mClaims;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime& when = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)));
    ~FixedClock() override;
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(const QDateTime& when) { mNow = when; }
    QDateTime now() override { return mNow; }

private:
    QDateTime mNow;
};

// Counts the beeps of refused entries (a paste that a box does not take) instead of
// sounding them, while it lives.
class CountedRefusals {
public:
    CountedRefusals() { setEntryRefusedAction([this] { ++mCount; }); }
    ~CountedRefusals() { setEntryRefusedAction(nullptr); }
    CountedRefusals(const CountedRefusals&) = delete;
    CountedRefusals& operator=(const CountedRefusals&) = delete;
    int count() const { return mCount; }

private:
    int mCount = 0;
};

} // namespace platform
