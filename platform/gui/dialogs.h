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
    QString initialDir;                // InitDir; empty = the dialog's own choice
    bool dontConfirmOverwrite = false; // the caller asks itself before replacing a file
};

// VB filter to Qt name filters: "Text|*.txt;*.csv|Alle|*.*|" -> {"Text (*.txt *.csv)", "Alle (*.*)"}.
// A description without a pattern is dropped.
QStringList qtNameFilters(const QString& vbFilter);

// ShowSave: the chosen file name, or nullopt on Cancel. No default suffix is added.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual std::optional<QString> showSave(const SaveRequest& request) = 0;
};

// The modal QFileDialog in save mode, Qt's own rather than the desktop's.
class QtSaveDialog : public SaveDialog {
public:
    std::optional<QString> showSave(const SaveRequest& request) override;
};

SaveDialog& saveDialog();             // the installed one (Qt implementation by default)
void setSaveDialog(SaveDialog* dialog); // nullptr restores the Qt implementation; not owned

// ShowPrinter: false on Cancel. On OK the chosen printer becomes the current printer
// (platform/gui/printer.h); copies and page range are not applied.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool showPrinter() = 0;
};

// The modal QPrintDialog, opened on the current printer.
class QtPrintDialog : public PrintDialog {
public:
    bool showPrinter() override;
};

PrintDialog& printDialog();              // the installed one (Qt implementation by default)
void setPrintDialog(PrintDialog* dialog); // nullptr restores the Qt implementation; not owned

} // namespace platform
