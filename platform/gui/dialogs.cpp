#include "platform/gui/dialogs.h"

#include "platform/gui/forms.h"
#include "platform/gui/printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {
SaveDialog* installedSaveDialog = nullptr;
PrintDialog* installedPrintDialog = nullptr;
QString lastDialogFolder;
}

QString dialogStartFolder()
{
    if (!lastDialogFolder.isEmpty() && QFileInfo(lastDialogFolder).isDir())
        return lastDialogFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberDialogFolder(const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        lastDialogFolder = QFileInfo(chosenFile).absolutePath();
}

void forgetDialogFolder() { lastDialogFolder.clear(); }

namespace {

// An entry of a VB filter: its description and its patterns.
struct FilterEntry {
    QString description;
    QStringList patterns;
};

// The entries of a VB filter that have a pattern, in order.
QList<FilterEntry> filterEntries(const QString& vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QList<FilterEntry> entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        patterns.removeAll(QString());
        if (!patterns.isEmpty())
            entries.append({parts[i].trimmed(), patterns});
    }
    return entries;
}

} // namespace

QStringList qtNameFilters(const QString& vbFilter)
{
    QStringList filters;
    for (const FilterEntry& entry : filterEntries(vbFilter))
        filters << QStringLiteral("%1 (%2)").arg(entry.description, entry.patterns.join(QLatin1Char(' ')));
    return filters;
}

QString filterSuffix(const QString& vbFilter, int filterIndex)
{
    const QList<FilterEntry> entries = filterEntries(vbFilter);
    if (entries.isEmpty())
        return QString();
    const QString pattern = entries[filterIndex >= 1 && filterIndex <= entries.size() ? filterIndex - 1 : 0].patterns.first();
    if (!pattern.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = pattern.mid(2);
    const bool plain = !suffix.isEmpty() && std::none_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('.') || c == QLatin1Char('[');
    });
    return plain ? suffix : QString();
}

QString withDefaultSuffix(const QString& fileName, const QString& suffix)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // A leading dot starts a hidden name, not a suffix.
    if (suffix.isEmpty() || name.isEmpty() || name.indexOf(QLatin1Char('.'), 1) >= 0)
        return fileName;
    return fileName + QLatin1Char('.') + suffix;
}

std::optional<QString> SaveDialog::showSave(const SaveRequest& request)
{
    int filterIndex = request.filterIndex;
    const std::optional<QString> chosen = askFileName(request, &filterIndex);
    if (!chosen || chosen->isEmpty())
        return chosen;
    return withDefaultSuffix(*chosen, filterSuffix(request.filter, filterIndex));
}

std::optional<QString> QtSaveDialog::askFileName(const SaveRequest& request, int* filterIndex)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, never the desktop's: its texts follow the program's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, request.dontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex - 1 : 0;
        dialog.selectNameFilter(filters[index]);
        // The dialog adds the selected filter's suffix itself, so that its own question
        // before replacing a file asks about the name that is saved.
        auto follow = [&](const QString& selected) {
            *filterIndex = static_cast<int>(filters.indexOf(selected)) + 1;
            dialog.setDefaultSuffix(filterSuffix(request.filter, *filterIndex));
        };
        follow(filters[index]);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
    dialog.setDirectory(request.initialDir.isEmpty() ? dialogStartFolder()
                                                     : QString(request.initialDir).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!request.fileName.isEmpty())
        dialog.selectFile(QString(request.fileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    keepButtonPanelsUnfocused(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    rememberDialogFolder(chosen.first());
    return chosen.first();
}

SaveDialog& saveDialog()
{
    static QtSaveDialog qtDialog;
    return installedSaveDialog ? *installedSaveDialog : qtDialog;
}

void setSaveDialog(SaveDialog* dialog) { installedSaveDialog = dialog; }

namespace {

Duplex duplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone:
        return Duplex::Off;
    case QPrinter::DuplexLongSide:
        return Duplex::LongSide;
    case QPrinter::DuplexShortSide:
        return Duplex::ShortSide;
    case QPrinter::DuplexAuto:
        break;
    }
    return Duplex::PrinterDefault;
}

// The dialog's page set while it offers one, which it does for a printer only: Qt hands
// the set to the print server alone, whose pages are those the printer sends, copies and
// order applied, so the set is read here and applied to the document's own page numbers.
// Qt has no call that reads it: its box is found by its name and the choice known by the
// text Qt gives it, in the language of Qt's own texts. nullopt when the box is missing or
// shows a choice of another name.
std::optional<PageSet> pageSetOf(const QPrintDialog& dialog)
{
    const auto* box = dialog.findChild<const QComboBox*>(QStringLiteral("pageSetCombo"));
    if (!box)
        return std::nullopt;
    if (!box->isEnabled())
        return PageSet::All;
    const QString chosen = box->currentText();
    for (const auto& [set, text] : {std::pair{PageSet::All, QPrintDialog::tr("All Pages")},
                                    std::pair{PageSet::Odd, QPrintDialog::tr("Odd Pages")},
                                    std::pair{PageSet::Even, QPrintDialog::tr("Even Pages")}})
        if (chosen == text)
            return set;
    return std::nullopt;
}

} // namespace

bool QtPrintDialog::showPrinter()
{
    const PrinterChoice current = currentPrinter();
    QPrinter device;
    // The dialog proposes the device's own output file. Without one Qt proposes a file in
    // the working folder (the program's own) when that lies in the home folder: the
    // proposal starts where the user keeps files instead, and a printer stays the
    // device's output, as Qt's documentation of setOutputFileName() advises.
    device.setOutputFormat(QPrinter::PdfFormat);
    if (!current.pdfFile.isEmpty()) {
        device.setOutputFileName(current.pdfFile);
    } else {
        device.setOutputFileName(QDir(dialogStartFolder()).filePath(QStringLiteral("print.pdf")));
        if (!current.printerName.isEmpty())
            device.setPrinterName(current.printerName);
        // No such printer (any longer): the default one; none at all: the PDF file.
        if (device.outputFormat() == QPrinter::PdfFormat)
            device.setOutputFormat(QPrinter::NativeFormat);
    }
    device.setCopyCount(std::max(1, current.copies));
    device.setCollateCopies(current.collate);
    device.setPageOrder(current.lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    // The colour mode, double-sided printing and page layout as chosen last; the program's
    // own switch to monochrome is not the user's choice and leaves the dialog alone.
    setUpDevice(device, current, false);
    const QPageLayout shownLayout = device.pageLayout();
    QPrintDialog dialog(&device, QApplication::activeWindow());
    // Every page range the dialog offers reaches the device (QPrinter::pageRanges()), and the
    // printer applies it. Without this option Qt still shows "Pages from ... to", but leaves
    // the range to the print server alone, which a PDF file never reaches.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    keepButtonPanelsUnfocused(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrinterChoice chosen{QString(),
                         QString(),
                         device.copyCount(),
                         device.collateCopies(),
                         device.pageOrder() == QPrinter::LastPageFirst,
                         device.printRange() == QPrinter::PageRange ? device.pageRanges() : QPageRanges(),
                         device.colorMode() == QPrinter::GrayScale,
                         duplexOf(device.duplex()),
                         current.pageLayout,
                         PageSet::All};
    if (const std::optional<PageSet> set = pageSetOf(dialog)) {
        chosen.pageSet = *set;
    } else if (!m_pageSetUnreadTold) {
        m_pageSetUnreadTold = true;
        qWarning("The print dialog's choice of all, odd or even pages could not be read: every page is printed.");
    }
    // The page properties write the layout back in their own unit, rounded: a layout the
    // user left as it was stays what it was, the printer's own when nothing was chosen.
    if (!device.pageLayout().isEquivalentTo(shownLayout))
        chosen.pageLayout = device.pageLayout();
    if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty()) {
        rememberDialogFolder(device.outputFileName());
        chosen.pdfFile = device.outputFileName();
    } else {
        chosen.printerName = device.printerName();
    }
    setCurrentPrinter(chosen);
    return true;
}

bool printerOrDialog() { return printer().hasPrinter() || printDialog().showPrinter(); }

PrintDialog& printDialog()
{
    static QtPrintDialog qtDialog;
    return installedPrintDialog ? *installedPrintDialog : qtDialog;
}

void setPrintDialog(PrintDialog* dialog) { installedPrintDialog = dialog; }

} // namespace platform
