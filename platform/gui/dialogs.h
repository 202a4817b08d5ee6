#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The save dialog's settings, as the common dialog's properties hold them.
struct SaveRequest {
    QString title;                     // DialogTitle; empty = the dialog's own title
    QString filter;                    // VB filter "desc|pattern|desc|pattern" (a trailing "|" is allowed)
    int filterIndex = 1;               // 1-based; out of range selects the first
    QString fileName;                  // initial FileName ("\" is taken as a separator)
    QString initialDir;                // InitDir; empty = dialogStartFolder()
    bool dontConfirmOverwrite = false; // the caller asks itself before replacing a file
};

// The folder a save dialog and the print dialog's PDF file start in: the folder of the last
// file chosen in either during this run, else the user's documents folder, else the home
// folder. Never the program's own folder, where a saved file would outlive an uninstall.
QString dialogStartFolder();
// Remembers the folder of a file the user chose, for the rest of the run.
void rememberDialogFolder(const QString& chosenFile);
// Forgets the remembered folder (tests).
void forgetDialogFolder();

// VB filter to Qt name filters: "Text|*.txt;*.csv|Alle|*.*|" -> {"Text (*.txt *.csv)", "Alle (*.*)"}.
// A description without a pattern is dropped.
QStringList qtNameFilters(const QString& vbFilter);

// The suffix of a VB filter's entry (from 1, out of range the first, as the dialog selects
// it): that of its first pattern when it is "*.ext" ("htm" for "*.htm"); "" for a pattern
// that names none ("*.*", "*").
QString filterSuffix(const QString& vbFilter, int filterIndex);
// The file name with ".suffix" added when its last name has no suffix of its own; unchanged
// otherwise, and for an empty suffix.
QString withDefaultSuffix(const QString& fileName, const QString& suffix);

// ShowSave: the chosen file name, or nullopt on Cancel. A name the user gave without a
// suffix gets the suffix of the filter selected in the dialog.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    std::optional<QString> showSave(const SaveRequest& request);

protected:
    // The dialog itself: the name as chosen, and the filter (from 1) selected then.
    virtual std::optional<QString> askFileName(const SaveRequest& request, int* filterIndex) = 0;
};

// The modal QFileDialog in save mode, Qt's own rather than the desktop's.
class QtSaveDialog : public SaveDialog {
protected:
    std::optional<QString> askFileName(const SaveRequest& request, int* filterIndex) override;
};

SaveDialog& saveDialog();             // the installed one (Qt implementation by default)
void setSaveDialog(SaveDialog* dialog); // nullptr restores the Qt implementation; not owned

// ShowPrinter: false on Cancel. On OK the chosen printer, with the number of copies, their
// collation, the page order, colour or grey scale, double-sided printing, the paper, its
// orientation and margins (the dialog's Properties), the pages chosen and their set (odd
// or even, for a printer), becomes the current printer (platform/gui/printer.h), which
// prints the next document that way. Every printout is laid out only after the dialog has
// closed, so the dialog knows no page count: a range reaching beyond the document prints
// the pages of it that exist, and one that holds none of them prints nothing and the
// printout fails.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool showPrinter() = 0;
};

// The modal QPrintDialog, opened on the current printer, its copies, page order, colour
// mode and page layout, and on every page; its PDF file starts in dialogStartFolder()
// unless a PDF file is the current printer already. The page set chosen in it (all, odd or
// even pages) is read from Qt's own box; a dialog whose box cannot be read prints every page
// and says so on the log, the first time only.
class QtPrintDialog : public PrintDialog {
public:
    bool showPrinter() override;

private:
    bool m_pageSetUnreadTold = false;
};

// Before printing without a dialog: when the current printer leads nowhere (no printer
// configured), shows the print dialog, so the user can choose a printer or a PDF file.
// False when the user cancelled it; true when there was a printer or one was chosen.
bool printerOrDialog();

PrintDialog& printDialog();              // the installed one (Qt implementation by default)
void setPrintDialog(PrintDialog* dialog); // nullptr restores the Qt implementation; not owned

} // namespace platform
