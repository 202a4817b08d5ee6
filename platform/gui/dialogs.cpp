#include "platform/gui/dialogs.h"

#include "platform/gui/printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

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

QStringList qtNameFilters(const QString& vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

std::optional<QString> QtSaveDialog::showSave(const SaveRequest& request)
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
    }
    dialog.setDirectory(request.initialDir.isEmpty() ? dialogStartFolder()
                                                     : QString(request.initialDir).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!request.fileName.isEmpty())
        dialog.selectFile(QString(request.fileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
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

bool QtPrintDialog::showPrinter()
{
    const PrinterChoice current = currentPrinter();
    QPrinter device;
    if (!current.pdfFile.isEmpty()) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(current.pdfFile);
    } else if (!current.printerName.isEmpty()) {
        device.setPrinterName(current.printerName);
    }
    QPrintDialog dialog(&device, QApplication::activeWindow());
    // Qt proposes the PDF file in the working folder (the program's own) when that lies in
    // the home folder: it starts where the user keeps files instead.
    if (current.pdfFile.isEmpty()) {
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            const QString name = QFileInfo(file->text()).fileName();
            file->setText(QDir(dialogStartFolder()).filePath(name.isEmpty() ? QStringLiteral("print.pdf") : name));
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty()) {
        rememberDialogFolder(device.outputFileName());
        setCurrentPrinter(PrinterChoice{QString(), device.outputFileName()});
    } else {
        setCurrentPrinter(PrinterChoice{device.printerName(), QString()});
    }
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
