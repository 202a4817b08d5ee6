#pragma once
#include <QString>
#include <QStringList>

namespace appframe {

// Qt's own language for a program's language code: "DE", "FR" and "NL" give "de", "fr"
// and "nl"; "UK" and any other text give "" (Qt's own English).
QString qtLanguageOf(const QString& code);

// The folders searched, in this order, for Qt's translation files of a program in
// programFolder: the folder itself, the installation folder when the program lies in its
// AddApp folder, the installation tree "Lumora" beside a program on the installation
// medium, and last the translations folder of the Qt the program runs on.
QStringList qtTranslationFolders(const QString& programFolder);

// Puts the texts that Qt draws itself (the standard buttons of message boxes, the file and
// print dialogs, the context menus of text boxes) into the language of a code, in place of
// the language set before; open windows take the new texts at once. "UK" and any unknown
// code go back to English. The file is looked for in the folders above, so an installed
// copy uses the files it carries. Returns false when no translation of that language
// was found or none could be loaded: Qt then speaks English. Nothing happens without an
// application object.
bool useQtLanguage(const QString& code, const QString& programFolder);
// The same for the running program's own folder.
bool useQtLanguage(const QString& code);

// The program's language code as last handed to useQtLanguage; "DE" before that. Frame
// pieces that speak without a window of their own (a settings file that could not be
// written) take their language from it.
QString programLanguageCode();

// The translation file in use; empty while Qt speaks English.
QString qtTranslationFile();

} // namespace appframe
