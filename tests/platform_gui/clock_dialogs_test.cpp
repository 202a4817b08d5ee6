#include "guards.h"

#include "platform/gui/dialogs.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// The controls of a dialog that tell a screen reader they have the focus, by their class and
// name. An item of a list or table is no control and is left out.
std::vector<std::string> focusedControls(QAccessibleInterface* object)
{
    std::vector<std::string> focused;
    if (!object)
        return focused;
    if (object->state().focused && object->object() && object->object()->isWidgetType())
        focused.push_back(std::string(object->object()->metaObject()->className()) + " \""
                          + object->text(QAccessible::Name).toStdString() + "\"");
    for (int i = 0; i < object->childCount(); ++i) {
        const std::vector<std::string> inner = focusedControls(object->child(i));
        focused.insert(focused.end(), inner.begin(), inner.end());
    }
    return focused;
}

// Opens a dialog of Qt's own through its seam and, once the keyboard is in it and at every
// stop of the Tab key round the dialog, reads which controls report the focus beside the one
// that has it; then cancels it.
struct FocusSeen {
    int stops = 0;
    std::vector<std::string> faults;   // a stop where another control reports the focus too
};

std::string spokenControl(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return std::string(w->metaObject()->className()) + " \"" + (i ? i->text(QAccessible::Name).toStdString() : "")
           + "\"";
}

FocusSeen focusInDialog(const std::function<void()>& open)
{
    FocusSeen seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        EXPECT_TRUE(QTest::qWaitFor(
            [dialog] { return QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()); }));
        for (int stop = 0; stop < 40 && QApplication::focusWidget(); ++stop) {
            QCoreApplication::processEvents();
            QWidget* w = QApplication::focusWidget();
            const std::vector<std::string> focused = focusedControls(QAccessible::queryAccessibleInterface(dialog));
            ++seen.stops;
            if (focused != std::vector<std::string>{spokenControl(w)}) {
                std::string all;
                for (const std::string& f : focused)
                    all += f + "; ";
                seen.faults.push_back("at " + spokenControl(w) + ": " + all);
            }
            QTest::keyClick(w, Qt::Key_Tab);
        }
        dialog->reject();
    });
    open();
    return seen;
}

} // namespace

// In the save and print dialogs one control reports the focus wherever the Tab key puts the
// keyboard, the one that has it: on a button the button panel beside it reports none, as in
// the message boxes.
TEST(QtDialogs, OneControlReportsTheFocusWhereTheKeyboardIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaveRequest request;
    request.title = QStringLiteral("Speichern unter");
    request.filter = QStringLiteral("HTML|*.htm|");
    request.initialDir = dir.path();
    request.fileName = QStringLiteral("BC547.htm");
    const FocusSeen save = focusInDialog([&] { EXPECT_FALSE(QtSaveDialog().showSave(request).has_value()); });
    EXPECT_GT(save.stops, 5);
    EXPECT_EQ(save.faults, std::vector<std::string>{});

    PrinterChoiceGuard keep;
    setCurrentPrinter(PrinterChoice{QString(), dir.filePath(QStringLiteral("print.pdf"))});
    const FocusSeen print = focusInDialog([] { EXPECT_FALSE(QtPrintDialog().showPrinter()); });
    EXPECT_GT(print.stops, 5);
    EXPECT_EQ(print.faults, std::vector<std::string>{});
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

// Brings the tab that holds the control to the front, so that it shows.
void showTabOf(QWidget* dialog, QWidget* control)
{
    if (!control)
        return;
    for (auto* tabs : dialog->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control))
                tabs->setCurrentIndex(i);
        }
    }
}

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
    showTabOf(dialog, c.range);
    return c;
}

bool offered(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

// What the test does in the print dialog, once it is open.
void inPrintDialog(const std::function<void(QPrintDialog*)>& act)
{
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            act(dialog);
    });
}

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
    inPrintDialog([&](QPrintDialog* dialog) {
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
    // Nothing else was chosen: colour, the printer's own paper, every page of the range.
    EXPECT_FALSE(chosen.grayscale);
    EXPECT_FALSE(chosen.pageLayout.isValid());
    EXPECT_EQ(chosen.pageSet, PageSet::All);

    // Three pages printed: the second and third, the last first, each twice.
    QtPrinter p;
    ASSERT_TRUE(p.print(QStringLiteral("Eins")));
    for (const QString& page : {QStringLiteral("Zwei"), QStringLiteral("Drei")}) {
        ASSERT_TRUE(p.newPage());
        ASSERT_TRUE(p.print(page));
    }
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(testsupport::pdfPages(pdf), "Drei|Drei|Zwei|Zwei");
    EXPECT_EQ(testsupport::pdfPageSize(pdf), "595 x 842 pts (A4)");

    // Opened again: the order and copies as chosen, every page again; Cancel changes nothing.
    bool reverseChecked = false;
    allChecked = false;
    inPrintDialog([&](QPrintDialog* dialog) {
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

namespace {

// The print dialog's colour mode, double-sided printing and page set, and its button to
// the printer's properties; the options shown by showCopiesAndRange() first.
struct PrintOptionControls {
    QRadioButton* color = nullptr;
    QRadioButton* grayscale = nullptr;
    QRadioButton* duplexLong = nullptr;
    QRadioButton* duplexShort = nullptr;
    QComboBox* pageSet = nullptr;
    QPushButton* properties = nullptr;

    bool found() const { return color && grayscale && duplexLong && duplexShort && pageSet && properties; }
};

PrintOptionControls printOptions(QPrintDialog* dialog)
{
    PrintOptionControls o;
    o.color = dialog->findChild<QRadioButton*>(QStringLiteral("color"));
    o.grayscale = dialog->findChild<QRadioButton*>(QStringLiteral("grayscale"));
    o.duplexLong = dialog->findChild<QRadioButton*>(QStringLiteral("duplexLong"));
    o.duplexShort = dialog->findChild<QRadioButton*>(QStringLiteral("duplexShort"));
    o.pageSet = dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    o.properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
    return o;
}

// The printer's properties as the dialog's Properties button shows them: paper,
// orientation and margins (in the unit shown).
struct PagePropertyControls {
    QDialog* dialog = nullptr;
    QComboBox* paper = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
    QDoubleSpinBox* top = nullptr;
    QDoubleSpinBox* left = nullptr;
    QDoubleSpinBox* right = nullptr;
    QDoubleSpinBox* bottom = nullptr;
    QComboBox* unit = nullptr;
    QAbstractButton* ok = nullptr;

    bool found() const { return paper && portrait && landscape && top && left && right && bottom && unit && ok; }
    // The margins in millimetres, whatever the language of the unit's name: chosen as the
    // user chooses, which the page properties follow (not a change made by the program).
    void showMillimetres() const
    {
        for (int i = 0; i < unit->count(); ++i) {
            if (unit->itemData(i).toInt() == QPageLayout::Millimeter) {
                unit->setCurrentIndex(i);
                emit unit->activated(i);
            }
        }
    }
};

PagePropertyControls pageProperties()
{
    PagePropertyControls p;
    p.dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!p.dialog || qobject_cast<QPrintDialog*>(p.dialog))
        return PagePropertyControls{};
    p.paper = p.dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    p.portrait = p.dialog->findChild<QRadioButton*>(QStringLiteral("portrait"));
    p.landscape = p.dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
    p.top = p.dialog->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
    p.left = p.dialog->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    p.right = p.dialog->findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"));
    p.bottom = p.dialog->findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
    p.unit = p.dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (auto* buttons = p.dialog->findChild<QDialogButtonBox*>())
        p.ok = buttons->button(QDialogButtonBox::Ok);
    showTabOf(p.dialog, p.paper);
    return p;
}

} // namespace

// Grey scale and the page properties set in the dialog are what the printer prints: a
// page of red text and a red picture comes out grey, on letter paper, landscape, within
// the margins given. The dialog opens on them again. Double-sided printing and the page
// set are for a printer: with a PDF file the dialog does not offer them.
TEST(PrintDialog, TheColourModeAndPagePropertiesSetInTheDialogArePrinted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoiceGuard keep;
    const QString pdf = dir.filePath(QStringLiteral("optionen.pdf"));
    setCurrentPrinter(PrinterChoice{QString(), pdf});
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();

    bool found = false, propertiesFound = false, colorChecked = false, greyOffered = false;
    bool sidesOffered = true, pageSetOffered = true;
    QString paperShown;
    bool portraitShown = false;
    inPrintDialog([&](QPrintDialog* dialog) {
        const PrintDialogControls c = showCopiesAndRange(dialog);
        const PrintOptionControls o = printOptions(dialog);
        found = c.found() && o.found();
        if (!found) {
            dialog->reject();
            return;
        }
        pageSetOffered = offered(o.pageSet);
        showTabOf(dialog, o.grayscale);
        colorChecked = o.color->isChecked();
        greyOffered = offered(o.grayscale);
        sidesOffered = offered(o.duplexLong) || offered(o.duplexShort);
        o.grayscale->click();
        QTimer::singleShot(0, [&] {
            const PagePropertyControls p = pageProperties();
            propertiesFound = p.found();
            if (!propertiesFound) {
                if (p.dialog)
                    p.dialog->reject();
                return;
            }
            paperShown = p.paper->currentText();
            portraitShown = p.portrait->isChecked();
            p.showMillimetres();
            p.paper->setCurrentIndex(p.paper->findText(QPageSize::name(QPageSize::Letter)));
            p.landscape->click();
            p.top->setValue(30);
            p.left->setValue(20);
            p.right->setValue(25);
            p.bottom->setValue(35);
            p.ok->click();
        });
        o.properties->click();
        c.print->click();
    });
    ASSERT_TRUE(QtPrintDialog().showPrinter());
    ASSERT_TRUE(found) << "the dialog's colour mode, sides, page set and properties";
    ASSERT_TRUE(propertiesFound) << "the paper, orientation and margins of the printer's properties";
    EXPECT_TRUE(colorChecked); // it opens in colour
    EXPECT_TRUE(greyOffered);
    EXPECT_EQ(paperShown, QPageSize::name(QPageSize::A4));
    EXPECT_TRUE(portraitShown);
    EXPECT_FALSE(pageSetOffered);
    if (noPrinter) {
        EXPECT_FALSE(sidesOffered);
    }
    const PrinterChoice chosen = currentPrinter();
    EXPECT_EQ(chosen.pdfFile, pdf);
    EXPECT_TRUE(chosen.grayscale);
    EXPECT_EQ(chosen.pageSet, PageSet::All);

    // Two pages, the first with red text and a red picture.
    QtPrinter p;
    p.setForeColor(Qt::red);
    p.setFontSize(24);
    ASSERT_TRUE(p.print(QStringLiteral("ROT")));
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(p.paintPicture(red, 0, 1440));
    ASSERT_TRUE(p.newPage());
    ASSERT_TRUE(p.print(QStringLiteral("Zwei")));
    p.setForeColor(Qt::black);
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(testsupport::pdfPages(pdf), "ROT|Zwei");
    EXPECT_EQ(testsupport::pdfPageSize(pdf), "792 x 612 pts (letter)");
    const QImage page = testsupport::pdfPageImage(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(testsupport::pixelsWhere(page, testsupport::coloured).isEmpty());
    const QRect ink = testsupport::pixelsWhere(page, [](QRgb px) { return qGray(px) < 200; });
    EXPECT_NEAR(ink.left(), 20 * 72 / 25.4, 2.0);
    EXPECT_NEAR(ink.top(), 30 * 72 / 25.4, 8.0); // the text's first line, below its ascent

    // Opened again: grey scale and the page properties as chosen; Cancel changes nothing.
    bool greyChecked = false;
    paperShown.clear();
    bool landscapeShown = false;
    double topShown = 0;
    inPrintDialog([&](QPrintDialog* dialog) {
        showCopiesAndRange(dialog);
        const PrintOptionControls o = printOptions(dialog);
        if (o.found()) {
            greyChecked = o.grayscale->isChecked();
            o.color->click();
            QTimer::singleShot(0, [&] {
                const PagePropertyControls p = pageProperties();
                if (p.found()) {
                    paperShown = p.paper->currentText();
                    landscapeShown = p.landscape->isChecked();
                    p.showMillimetres();
                    topShown = p.top->value();
                }
                if (p.dialog)
                    p.dialog->reject();
            });
            o.properties->click();
        }
        dialog->reject();
    });
    EXPECT_FALSE(QtPrintDialog().showPrinter());
    EXPECT_TRUE(greyChecked);
    EXPECT_EQ(paperShown, QPageSize::name(QPageSize::Letter));
    EXPECT_TRUE(landscapeShown);
    EXPECT_NEAR(topShown, 30, 0.01);
    EXPECT_TRUE(currentPrinter().grayscale);
    EXPECT_EQ(currentPrinter().pageLayout.orientation(), QPageLayout::Landscape);
}

namespace {

// Three pages, "Eins", "Zwei" and "Drei", printed on the current printer.
void printThreePages()
{
    QtPrinter p;
    EXPECT_TRUE(p.print(QStringLiteral("Eins")));
    for (const QString& text : {QStringLiteral("Zwei"), QStringLiteral("Drei")}) {
        EXPECT_TRUE(p.newPage());
        EXPECT_TRUE(p.print(text));
    }
    EXPECT_TRUE(p.endDoc());
}

// Qt's own texts in a language while it lives ("" leaves them English).
class QtTexts {
public:
    explicit QtTexts(const QString& language)
    {
        if (!language.isEmpty())
            m_loaded = m_translator.load(QStringLiteral("qtbase_") + language,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       QCoreApplication::installTranslator(&m_translator);
    }
    ~QtTexts()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The messages written to the log while it lives.
class LogLines {
public:
    LogLines() { m_previous = qInstallMessageHandler(&LogLines::keep); }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// The page set, which the dialog offers for a printer alone (the test machine may have
// none, so the test offers it as the dialog does for a printer), chosen by its name as the
// user reads it, in Qt's texts of the program's language: odd or even pages print the
// document's odd or even pages, for this document only.
TEST(PrintDialog, ThePageSetOfferedForAPrinterIsPrintedOnce)
{
    const struct {
        const char* language;
        const char* item;
        PageSet set;
        const char* printed;
    } cases[] = {
        {"", "Odd Pages", PageSet::Odd, "Eins|Drei"},
        {"", "Even Pages", PageSet::Even, "Zwei"},
        {"de", "Gerade Seiten", PageSet::Even, "Zwei"},
        {"fr", "Pages impaires", PageSet::Odd, "Eins|Drei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        PrinterChoiceGuard keep;
        QtTexts texts(QLatin1String(c.language));
        if (*c.language) {
            ASSERT_TRUE(texts.loaded()) << "Qt's texts in " << c.language;
        }
        const QString pdf = dir.filePath(QStringLiteral("seiten.pdf"));
        setCurrentPrinter(PrinterChoice{QString(), pdf});
        bool found = false;
        inPrintDialog([&](QPrintDialog* dialog) {
            const PrintDialogControls controls = showCopiesAndRange(dialog);
            const PrintOptionControls o = printOptions(dialog);
            const int item = o.pageSet ? o.pageSet->findText(QString::fromUtf8(c.item)) : -1;
            found = controls.found() && o.found() && item >= 0;
            if (!found) {
                dialog->reject();
                return;
            }
            o.pageSet->setEnabled(true);
            o.pageSet->setCurrentIndex(item);
            controls.print->click();
        });
        ASSERT_TRUE(QtPrintDialog().showPrinter());
        ASSERT_TRUE(found) << "the dialog's page set";
        EXPECT_EQ(currentPrinter().pageSet, c.set);
        printThreePages();
        EXPECT_EQ(testsupport::pdfPages(pdf), c.printed);
        printThreePages();
        EXPECT_EQ(testsupport::pdfPages(pdf), "Eins|Zwei|Drei");
    }
}

// A dialog whose page set cannot be read (its box not found by its name, or showing a
// choice of a name Qt does not give) prints every page, and the log says so the first time
// only.
TEST(PrintDialog, APageSetThatCannotBeReadPrintsEveryPageAndIsToldOnce)
{
    const std::pair<const char*, std::function<void(QComboBox*)>> ways[] = {
        {"box renamed", [](QComboBox* box) { box->setObjectName(QString()); }},
        {"choice renamed", [](QComboBox* box) { box->setItemText(box->currentIndex(), QStringLiteral("Odd Sheets")); }},
    };
    for (const auto& [way, spoil] : ways) {
        SCOPED_TRACE(way);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        PrinterChoiceGuard keep;
        const QString pdf = dir.filePath(QStringLiteral("alle.pdf"));
        setCurrentPrinter(PrinterChoice{QString(), pdf});
        LogLines log;
        QtPrintDialog qtDialog;
        for (int shown = 1; shown <= 2; ++shown) {
            SCOPED_TRACE(shown);
            bool found = false;
            inPrintDialog([&, spoil = spoil](QPrintDialog* dialog) {
                const PrintDialogControls controls = showCopiesAndRange(dialog);
                const PrintOptionControls o = printOptions(dialog);
                const int odd = o.pageSet ? o.pageSet->findText(QStringLiteral("Odd Pages")) : -1;
                found = controls.found() && o.found() && odd >= 0;
                if (!found) {
                    dialog->reject();
                    return;
                }
                o.pageSet->setEnabled(true);
                o.pageSet->setCurrentIndex(odd);
                spoil(o.pageSet);
                controls.print->click();
            });
            ASSERT_TRUE(qtDialog.showPrinter());
            ASSERT_TRUE(found) << "the dialog's page set";
            EXPECT_EQ(currentPrinter().pageSet, PageSet::All);
            const QStringList told = LogLines::lines().filter(QStringLiteral("odd or even pages could not be read"));
            EXPECT_EQ(told.size(), 1) << LogLines::lines().join(QLatin1Char('\n')).toStdString();
        }
        printThreePages();
        EXPECT_EQ(testsupport::pdfPages(pdf), "Eins|Zwei|Drei");
    }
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
