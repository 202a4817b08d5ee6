#include "guards.h"

#include "platform/gui/dialogs.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(SaveDialog, VbFiltersBecomeQtNameFilters)
{
    struct Case {
        QString vb;
        QStringList qt;
    };
    const QList<Case> cases = {
        {QStringLiteral("HTML|*.htm|"), {QStringLiteral("HTML (*.htm)")}},
        {QStringLiteral("Web-Seite|*.htm;*.html|Alle Dateien|*.*"),
         {QStringLiteral("Web-Seite (*.htm *.html)"), QStringLiteral("Alle Dateien (*.*)")}},
        {QStringLiteral("Text (*.txt)|*.txt"), {QStringLiteral("Text (*.txt) (*.txt)")}},
        {QString(), {}},
        {QStringLiteral("ohne Muster|"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilters(c.vb), c.qt) << c.vb.toStdString();
}

// A name given without a suffix gets the selected filter's; one with a suffix of its own,
// and a filter that names none, leave it as it is.
TEST(SaveDialog, ANameWithoutASuffixGetsTheSelectedFiltersSuffix)
{
    struct Case {
        const char* filter;
        int index;
        const char* chosen;
        const char* saved;
    };
    const Case cases[] = {
        {"HTML-File (htm) |*.htm|", 1, "/home/u/Documents/2N3055", "/home/u/Documents/2N3055.htm"},
        {"HTML-File (htm) |*.htm|", 1, "/home/u/Documents/2N3055.html", "/home/u/Documents/2N3055.html"},
        {"HTML-File (htm) |*.htm|", 1, "/home/u/v1.2/BC547", "/home/u/v1.2/BC547.htm"},
        {"HTML-File (htm) |*.htm|", 1, "/home/u/.sheet", "/home/u/.sheet.htm"},
        {"Text|*.txt;*.csv|Alle|*.*|", 2, "/home/u/liste", "/home/u/liste"},
        {"Text|*.txt;*.csv|Alle|*.*|", 1, "/home/u/liste", "/home/u/liste.txt"},
        {"Text|*.txt|", 7, "/home/u/liste", "/home/u/liste.txt"},
    };
    for (const Case& c : cases) {
        ScriptedSaveDialog dialog;
        dialog.choose(QString::fromLatin1(c.chosen));
        SaveRequest request;
        request.filter = QString::fromLatin1(c.filter);
        request.filterIndex = c.index;
        EXPECT_EQ(saveDialog().showSave(request), QString::fromLatin1(c.saved)) << c.chosen << " " << c.filter;
    }
}

TEST(SaveDialog, QtDialogTakesTheRequestAndCancelGivesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaveRequest request;
    request.title = QStringLiteral("Speichern unter");
    request.filter = QStringLiteral("HTML|*.htm|Alle Dateien|*.*|");
    request.filterIndex = 2;
    request.initialDir = dir.path();
    request.fileName = QStringLiteral("BC547.htm");
    request.dontConfirmOverwrite = true;

    QStringList filters;
    QString selectedFilter;
    bool noConfirm = false;
    bool saving = false;
    QString title;
    auto inspectAndClose = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            noConfirm = dialog->testOption(QFileDialog::DontConfirmOverwrite);
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            title = dialog->windowTitle();
            if (accept)
                QMetaObject::invokeMethod(dialog, "accept");
            else
                dialog->reject();
        });
    };

    inspectAndClose(true);
    const std::optional<QString> chosen = QtSaveDialog().showSave(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath(QStringLiteral("BC547.htm")));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("HTML (*.htm)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_EQ(selectedFilter, QStringLiteral("Alle Dateien (*.*)"));
    EXPECT_TRUE(noConfirm);
    EXPECT_TRUE(saving);
    EXPECT_EQ(title, QStringLiteral("Speichern unter"));

    inspectAndClose(false);
    EXPECT_FALSE(QtSaveDialog().showSave(request).has_value());

    // Typed without a suffix under the HTML filter: saved with it.
    request.filterIndex = 1;
    request.fileName = QStringLiteral("2N3055");
    inspectAndClose(true);
    EXPECT_EQ(QtSaveDialog().showSave(request), dir.filePath(QStringLiteral("2N3055.htm")));
}

TEST(SaveDialog, StartsWhereTheUserKeepsFilesAndThenWhereTheLastFileWent)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EnvGuard homeGuard("HOME", home.path());
    EnvGuard config("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    forgetDialogFolder();
    EXPECT_EQ(dialogStartFolder(), QDir::homePath()) << "no documents folder yet";
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    EXPECT_EQ(dialogStartFolder(), documents);

    // The real dialogs start there: the save dialog in its folder with the proposed name,
    // the print dialog's PDF file in it too.
    QString folder, pdfFile;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            folder = dialog->directory().absolutePath();
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    SaveRequest request;
    request.filter = QStringLiteral("HTML|*.htm|");
    request.fileName = QStringLiteral("BC547.htm");
    EXPECT_EQ(QtSaveDialog().showSave(request), std::optional<QString>(documents + QStringLiteral("/BC547.htm")));
    EXPECT_EQ(folder, documents);
    {
        // Confirmed as it opens, on a machine without a printer: the PDF file proposed.
        PrinterChoiceGuard keep;
        setCurrentPrinter({});
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        ASSERT_TRUE(QtPrintDialog().showPrinter());
        pdfFile = currentPrinter().pdfFile;
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            EXPECT_EQ(pdfFile.toStdString(), (documents + QStringLiteral("/print.pdf")).toStdString());
        else
            EXPECT_TRUE(pdfFile.isEmpty()) << "a printer is proposed before a file";
    }

    // A file chosen elsewhere moves the start there for the rest of the run; a folder that
    // went away is passed over.
    const QString elsewhere = home.filePath(QStringLiteral("Datenblätter"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    rememberDialogFolder(elsewhere + QStringLiteral("/BC548.htm"));
    EXPECT_EQ(dialogStartFolder(), elsewhere);
    ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    EXPECT_EQ(dialogStartFolder(), documents);
    forgetDialogFolder();
}

TEST(SaveDialog, ScriptedDialogRecordsRequests)
{
    ScriptedSaveDialog dialog;
    dialog.choose(QStringLiteral("/tmp/liste.htm"));
    dialog.cancel();
    SaveRequest request;
    request.filter = QStringLiteral("HTML|*.htm|");
    request.fileName = QStringLiteral("liste.htm");

    EXPECT_EQ(saveDialog().showSave(request), std::optional<QString>(QStringLiteral("/tmp/liste.htm")));
    EXPECT_FALSE(saveDialog().showSave(request).has_value());
    EXPECT_TRUE(dialog.unscripted().isEmpty());
    EXPECT_FALSE(saveDialog().showSave(request).has_value());
    ASSERT_EQ(dialog.requests().size(), 3);
    EXPECT_EQ(dialog.requests()[0].fileName, QStringLiteral("liste.htm"));
    EXPECT_EQ(dialog.unscripted().size(), 1);
}

TEST(PrintDialog, CancelKeepsThePrinterAndOkChoosesIt)
{
    PrinterChoiceGuard keep;
    setCurrentPrinter(PrinterChoice{QString(), QStringLiteral("/tmp/vorher.pdf")});

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(QtPrintDialog().showPrinter());
    EXPECT_EQ(currentPrinter().pdfFile, QStringLiteral("/tmp/vorher.pdf"));

    ScriptedPrintDialog scripted;
    scripted.cancel();
    scripted.accept(PrinterChoice{QString(), QStringLiteral("/tmp/gewaehlt.pdf")});
    scripted.accept();
    EXPECT_FALSE(printDialog().showPrinter());
    EXPECT_TRUE(printDialog().showPrinter());
    EXPECT_EQ(currentPrinter().pdfFile, QStringLiteral("/tmp/gewaehlt.pdf"));
    EXPECT_TRUE(printDialog().showPrinter()); // OK without a choice keeps the current printer
    EXPECT_EQ(currentPrinter().pdfFile, QStringLiteral("/tmp/gewaehlt.pdf"));
    EXPECT_EQ(scripted.timesShown(), 3);
    EXPECT_EQ(scripted.unscripted(), 0);
}

namespace {

// What the user sees of the print dialog's copies and page range, on the tab that holds
// them, with the options shown ("Options >>").
struct PrintDialogControls {
    QRadioButton* all = nullptr;
    QRadioButton* range = nullptr;
    QSpinBox* from = nullptr;
    QSpinBox* to = nullptr;
    QCheckBox* reverse = nullptr;
    QSpinBox* copies = nullptr;
    QCheckBox* collate = nullptr;
    QRadioButton* selection = nullptr;
    QRadioButton* currentPage = nullptr;
    QAbstractButton* print = nullptr;

    bool found() const { return all && range && from && to && reverse && copies && collate && selection && currentPage && print; }
};

PrintDialogControls showCopiesAndRange(QPrintDialog* dialog)
{
    PrintDialogControls c;
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!buttons)
        return c;
    c.print = buttons->button(QDialogButtonBox::Ok);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
            button->click(); // "Options >>"
    }
    c.all = dialog->findChild<QRadioButton*>(QStringLiteral("printAll"));
    c.range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
    c.from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
    c.to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
    c.reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
    c.copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    c.collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
    c.selection = dialog->findChild<QRadioButton*>(QStringLiteral("printSelection"));
    c.currentPage = dialog->findChild<QRadioButton*>(QStringLiteral("printCurrentPage"));
    if (auto* tabs = dialog->findChild<QTabWidget*>(); tabs && c.range) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(c.range))
                tabs->setCurrentIndex(i);
        }
    }
    return c;
}

bool offered(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

} // namespace

// The range, the order and the copies the user sets in the dialog are what the printer
// prints; the dialog offers no selection and no current page, which no printout has.
TEST(PrintDialog, TheRangeOrderAndCopiesSetInTheDialogArePrinted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("auswahl.pdf"));
    setCurrentPrinter(PrinterChoice{QString(), pdf, 2, true});

    bool found = false, rangeOffered = false, fromOffered = false, toOffered = false, reverseOffered = false;
    bool selectionShown = true, currentPageShown = true, allChecked = false;
    int shownCopies = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const PrintDialogControls c = showCopiesAndRange(dialog);
        found = c.found();
        if (!found) {
            dialog->reject();
            return;
        }
        allChecked = c.all->isChecked();
        shownCopies = c.copies->value();
        selectionShown = c.selection->isVisible();
        currentPageShown = c.currentPage->isVisible();
        rangeOffered = offered(c.range);
        c.range->click();
        fromOffered = offered(c.from);
        toOffered = offered(c.to);
        reverseOffered = offered(c.reverse);
        c.from->setValue(2);
        c.to->setValue(3);
        c.reverse->setChecked(true);
        c.collate->setChecked(false);
        c.print->click();
    });
    ASSERT_TRUE(QtPrintDialog().showPrinter());
    ASSERT_TRUE(found) << "the dialog's page range, order and copies";
    EXPECT_TRUE(allChecked); // it opens on every page
    EXPECT_EQ(shownCopies, 2); // and on the current printer's copies
    EXPECT_TRUE(rangeOffered && fromOffered && toOffered && reverseOffered);
    EXPECT_FALSE(selectionShown);
    EXPECT_FALSE(currentPageShown);
    const PrinterChoice chosen = currentPrinter();
    EXPECT_EQ(chosen.pdfFile, pdf);
    EXPECT_EQ(chosen.copies, 2);
    EXPECT_FALSE(chosen.collate);
    EXPECT_TRUE(chosen.lastPageFirst);
    EXPECT_EQ(chosen.pages.toString().toStdString(), "2-3");

    // Three pages printed: the second and third, the last first, each twice.
    QtPrinter p;
    ASSERT_TRUE(p.print(QStringLiteral("Eins")));
    for (const QString& page : {QStringLiteral("Zwei"), QStringLiteral("Drei")}) {
        ASSERT_TRUE(p.newPage());
        ASSERT_TRUE(p.print(page));
    }
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(testsupport::pdfPages(pdf), "Drei|Drei|Zwei|Zwei");

    // Opened again: the order and copies as chosen, every page again; Cancel changes nothing.
    bool reverseChecked = false;
    allChecked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const PrintDialogControls c = showCopiesAndRange(dialog);
        if (c.found()) {
            reverseChecked = c.reverse->isChecked();
            allChecked = c.all->isChecked();
        }
        dialog->reject();
    });
    EXPECT_FALSE(QtPrintDialog().showPrinter());
    EXPECT_TRUE(reverseChecked);
    EXPECT_TRUE(allChecked);
    EXPECT_TRUE(currentPrinter().lastPageFirst);
}

TEST(Clock, FixedClockAnswersUntilItGoes)
{
    const QDateTime fixed(QDate(2023, 12, 24), QTime(18, 5, 30));
    {
        FixedClock fixedClock(fixed);
        EXPECT_EQ(Now(), fixed);
        EXPECT_EQ(Date(), QDate(2023, 12, 24));
        EXPECT_EQ(Time(), QTime(18, 5, 30));
    }
    EXPECT_LE(qAbs(Now().secsTo(QDateTime::currentDateTime())), 5);
}
