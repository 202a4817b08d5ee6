#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace install {

// The four languages of the setup wizard and the uninstaller, in the order of the wizard's
// language list.
enum class Language { DE = 0, FR = 1, NL = 2, UK = 3 };

// "Deutsch", "Français", "Dutch", "English" (compared exactly); nullopt for other text.
std::optional<Language> languageOfName(const QString& name);
// "DE", "FR", "NL", "UK" (compared exactly); nullopt for other text.
std::optional<Language> languageOfCode(const QString& code);
QString languageName(Language language);
QString languageCode(Language language);

// Line breaks of the windows' texts.
inline const QString kCrLf = QStringLiteral("\r\n");

// The setup wizard's texts of one language.
struct WizardTexts {
    QString ok, cancel;
    QString welcomeTitle, welcomeText;
    QString locationTitle, pathCaption, locationText;
    QString existsTitle, existsText;
    QString eulaFile, eulaTitle, agree, disagree, eulaFrame;
    QString shortcutsTitle, desktopShortcut, programsShortcut;
    QString copyText;
    QString finishButton, finishText;
    // Our own: the copy job failed and took back what it had made; a shortcut failed.
    QString failedText;      // %1: the file or folder that failed
    QString leftBehindText;  // replaces the last line when not all of it could be removed
    QString nothingMadeText; // replaces the last line when it failed before making anything
    // An interrupted installation in the folder holds a file it did not make (the failed
    // item): why that is the failure, and in place of the last line what the user can do.
    QString othersKeptReason, othersKeptText;
    QString shortcutFailedTitle, shortcutFailedText;   // %1: the shortcut file
    QString shortcutKeptText;                          // %1: a shortcut of the user's own
    QString noDesktopFolder, noProgramsFolder;         // in place of the file: no folder set
    // Why an item failed, by the system's error: the disk full, written protected, access
    // denied, the name taken, missing (or no regular file).
    QString diskFull, readOnly, accessDenied, nameTaken, missing;
    // Why the medium's list was refused: its line %1 names no file that may be installed.
    QString badListLine;
};
const WizardTexts& wizardTexts(Language language);

// The reason of a failure with that error number in the texts' language; "" when the
// error is none of those the texts name.
QString failureReason(const WizardTexts& texts, int error);

inline const QString kSelectLanguage = QStringLiteral("Select Language");
// German in every language; titled "Setup".
inline const QString kNoFixedDrive = QStringLiteral("Kein Festplattenlaufwerk vorhanden !");

// The uninstaller's texts of one language.
struct PurgelTexts {
    QString ok, cancel, heading, explanation;
    QString questionTitle, question;
    QString incomplete, complete;
    // Our own, below the incomplete message: what stayed, the first entries, then a count.
    QString leftIn;   // %1: the installation folder
    QString more;     // %1: how many more stayed
    QString moreOne;  // the same for one more
    // Our own, below the question and the result: the folder removed (%1), and, when the
    // uninstaller was started from another folder (%2), that it is not that one.
    QString questionFolder;   // %1
    QString otherFolder;      // %1, %2
    QString resultFolder;     // %1
};
const PurgelTexts& purgelTexts(Language language);

// The uninstaller's question, naming the folder it removes and, when `startedFrom` (the
// uninstaller's own folder, as the user knows it) is another one, saying so.
QString purgelQuestionText(const PurgelTexts& texts, const QString& folder, const QString& startedFrom);
// The uninstaller's result: the complete message, or the incomplete one followed by what
// stayed in the folder (its first few entries, then how many more); the folder is named.
QString purgelResultText(const PurgelTexts& texts, bool complete, const QString& folder, const QStringList& left);

inline const QString kPurgelNotFoundTitle = QStringLiteral("Lumora kann nicht gefunden werden");
const QString& purgelNotFoundText();
inline const QString kPurgelResultTitle = QStringLiteral("Lumora-Purgel");

} // namespace install
