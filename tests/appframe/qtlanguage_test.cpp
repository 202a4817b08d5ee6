/*
 * Checks that the texts Qt itself supplies, such as button captions, follow the program's language
 * code. The tests go from the mapping of codes, through the folders searched for translation
 * files, to the captions of real message boxes and a save dialog, and end with a menu that
 * switches a box already open. The helpers show each dialog and read its captions from the button
 * box inside it. The chosen language is shared by the whole process, so the fixture resets it
 * after each test.
 */
#include "appframe/languagemenu.h"
#include "appframe/qtlanguage.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The path is a string literal defined by the build, and the tests that load a language need the
// Qt translation files in it.
const QString kTree = QStringLiteral(LUMORA_INSTALL_TREE);

// The captions of a box's buttons, left to right as the box orders them, without the
// access-key markers.
QStringList buttonTexts(const QDialogButtonBox* box)
{
    QStringList texts;
    QList<QAbstractButton*> buttons = box->buttons();
    // The list from buttons() need not follow the screen order, so the buttons are sorted by
    // position. The positions mean something only once the box is laid out, which is why callers
    // show it first.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (const QAbstractButton* b : buttons)
        texts << QString(b->text()).remove(QLatin1Char('&'));
    return texts;
}

// Shows the box without exec(), so no event loop has to be ended and the captions can be read at
// once.
QStringList questionButtons(int style)
{
    QMessageBox box;
    QtMessageBoxes::configure(box, QStringLiteral("?"), style, QStringLiteral("t"));
    box.show();
    const QStringList texts = buttonTexts(box.findChild<QDialogButtonBox*>());
    box.hide();
    return texts;
}

// The captions of the buttons of the save dialog as the programs open it.
QStringList saveDialogButtons()
{
    QStringList texts;
    // Queued before showSave, so that it runs from the event loop while the dialog is open.
    // Capturing texts by reference works because the list lives until this function returns. If
    // the modal widget is no QFileDialog, the list stays empty.
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (const auto* box = dialog->findChild<QDialogButtonBox*>())
            texts = buttonTexts(box);
        // Closes the dialog as a cancel, also when no button box was found, so that showSave can
        // return.
        dialog->reject();
    });
    QTemporaryDir dir;
    SaveRequest request;
    request.filter = QStringLiteral("HTML|*.htm|");
    request.initialDir = dir.path();
    request.fileName = QStringLiteral("BC547.htm");
    QtSaveDialog().showSave(request);
    return texts;
}

// Qt speaks English again after each test.
class QtLanguage : public ::testing::Test {
protected:
    // Runs also when an ASSERT ends a test early, so a failure in one language does not carry over
    // to the next test.
    void TearDown() override { appframe::useQtLanguage(QStringLiteral("UK"), kTree); }
};

} // namespace

TEST_F(QtLanguage, CodesMapToQtsGermanFrenchAndDutch)
{
    // The match is exact: small letters or a trailing blank give the empty string, as do UK and
    // unknown codes.
    const struct {
        const char* code;
        const char* qt;
    } cases[] = {{"DE", "de"}, {"FR", "fr"}, {"NL", "nl"}, {"UK", ""}, {"de", ""}, {"DE ", ""}, {"", ""}, {"IT", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(appframe::qtLanguageOf(QString::fromLatin1(c.code)), QString::fromLatin1(c.qt)) << c.code;
}

TEST_F(QtLanguage, TheInstallationTreeIsSearchedBeforeQtsOwnFolder)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    EXPECT_EQ(appframe::qtTranslationFolders(kTree), (QStringList{kTree, qtFolder}));
    // A calculator in AddApp finds the files of the installation folder above it.
    EXPECT_EQ(appframe::qtTranslationFolders(kTree + QStringLiteral("/AddApp")),
              (QStringList{kTree + QStringLiteral("/AddApp"), kTree, qtFolder}));
    // The installer on the medium finds them in the tree that lies beside it.
    QTemporaryDir medium;
    ASSERT_TRUE(QDir(medium.path()).mkdir(QStringLiteral("lumora")));
    EXPECT_EQ(appframe::qtTranslationFolders(medium.path()),
              (QStringList{medium.path(), medium.filePath(QStringLiteral("lumora")), qtFolder}));

    for (const char* code : {"DE", "FR", "NL"}) {
        const QString language = appframe::qtLanguageOf(QString::fromLatin1(code));
        const QString inTree = QDir(kTree).filePath(QStringLiteral("qtbase_%1.qm").arg(language));
        // Stops here if the file is absent, so that a missing file is not mistaken for a failed
        // search below.
        ASSERT_TRUE(QFileInfo(inTree).isFile()) << "the installation tree lacks " << inTree.toStdString();
        // The search starts in AddApp but must end at the file one folder up, for DE the tree's
        // qtbase_de.qm.
        EXPECT_TRUE(appframe::useQtLanguage(QString::fromLatin1(code), kTree + QStringLiteral("/AddApp")));
        EXPECT_EQ(appframe::qtTranslationFile(), inTree);
    }
    // An unknown code counts as success and leaves no file in use. As NL was loaded just before,
    // this also shows that the earlier file is dropped.
    EXPECT_TRUE(appframe::useQtLanguage(QStringLiteral("XX"), kTree));
    EXPECT_EQ(appframe::qtTranslationFile(), QString());
}

TEST_F(QtLanguage, QuestionBoxAndSaveDialogSpeakTheLanguage)
{
    const struct {
        const char* code;
        QStringList yesNo, yesNoCancel, okCancel, save;
    } cases[] = {
        {"DE", {"Ja", "Nein"}, {"Ja", "Nein", "Abbrechen"}, {"OK", "Abbrechen"}, {"Speichern", "Abbrechen"}},
        {"FR", {"Oui", "Non"}, {"Oui", "Non", "Annuler"}, {"OK", "Annuler"}, {"Enregistrer", "Annuler"}},
        {"NL", {"Ja", "Nee"}, {"Ja", "Nee", "Annuleren"}, {"OK", "Annuleren"}, {"Opslaan", "Annuleren"}},
        {"UK", {"Yes", "No"}, {"Yes", "No", "Cancel"}, {"OK", "Cancel"}, {"Save", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(appframe::useQtLanguage(QString::fromLatin1(c.code), kTree));
        // Asking for the second button as default must not change the order of the captions.
        EXPECT_EQ(questionButtons(vbYesNo | vbQuestion | vbDefaultButton2), c.yesNo);
        EXPECT_EQ(questionButtons(vbYesNoCancel | vbQuestion), c.yesNoCancel);
        EXPECT_EQ(questionButtons(vbOKCancel | vbExclamation), c.okCancel);
        EXPECT_EQ(saveDialogButtons(), c.save);
    }
}

TEST_F(QtLanguage, TheLanguageMenuSwitchesQtsTextsOfAnOpenBox)
{
    QTemporaryDir dir;
    std::array<QAction*, 4> items{};
    // Owns the four actions. It and the list of applied codes are declared before the menu, so
    // both outlive it.
    QObject owner;
    for (QAction*& item : items)
        item = new QAction(&owner);
    QStringList applied;
    appframe::LanguageMenu menu(items, appframe::SettingsFiles(dir.path()), [&](const QString& code) { applied << code; });

    // Sets German directly and not through the menu, so DE does not appear in the applied codes
    // checked at the end.
    ASSERT_TRUE(appframe::useQtLanguage(QStringLiteral("DE"), kTree));
    QMessageBox box;
    QtMessageBoxes::configure(box, QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen?"),
                              vbYesNo | vbQuestion, QStringLiteral("t"));
    box.show();
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    EXPECT_EQ(buttonTexts(buttons), (QStringList{"Ja", "Nein"}));

    items[1]->trigger();
    // Qt posts the language change to open windows as an event, so the captions change only once
    // events are processed.
    QApplication::processEvents();
    EXPECT_EQ(buttonTexts(buttons), (QStringList{"Oui", "Non"}));
    // A box made after the switch must speak the new language too, not only the one that was open.
    EXPECT_EQ(questionButtons(vbYesNo), (QStringList{"Oui", "Non"}));
    items[3]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(buttonTexts(buttons), (QStringList{"Yes", "No"}));
    // The second action stands for FR and the fourth for UK, and each trigger reports its code
    // once.
    EXPECT_EQ(applied, (QStringList{"FR", "UK"}));
}
