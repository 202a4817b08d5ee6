/*
 * Picks failure messages by language code and shows them. Each report function lets its message
 * function fill the text and title, then hands both to showFailure; the message functions show
 * nothing, so they can be used alone. failureReason stands apart: it returns a phrase for an error
 * number, which the report functions here do not add.
 */
#include "appframe/failuretexts.h"

#include "appframe/settingsfiles.h"
#include "platform/gui/msgbox.h"
#include "platform/core/utf8text.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace appframe {

namespace {

struct SaveTexts {
    const char* title;
    const char* text;
};

// The rows must stay in the order of kLanguageCodes, since rowFor picks them by number. Each text
// ends with a colon and a blank line because the path is appended directly to it.
const SaveTexts kSave[] = {
    {"Dateifehler", "Das Datenblatt konnte nicht gespeichert werden:\n\n"},
    {"Erreur de fichier", "Impossible d'enregistrer la feuille de caractéristiques :\n\n"},
    {"Bestandsfout", "Het datablad kon niet worden opgeslagen:\n\n"},
    {"File error", "The datasheet could not be saved:\n\n"},
};

// These texts are complete sentences: printFailureMessage appends nothing to them.
const SaveTexts kPrint[] = {
    {"Druckfehler", "Der Ausdruck konnte nicht erstellt werden. Es wurde nichts gedruckt."},
    {"Erreur d'impression", "L'impression n'a pas pu être réalisée. Rien n'a été imprimé."},
    {"Afdrukfout", "Het afdrukken is mislukt. Er is niets afgedrukt."},
    {"Print error", "The printout could not be made. Nothing was printed."},
};

const SaveTexts kSettings[] = {
    {"Dateifehler", "Die Einstellung konnte nicht gespeichert werden und gilt nur bis zum Programmende:\n\n"},
    {"Erreur de fichier", "Le réglage n'a pas pu être enregistré ; il ne vaut que jusqu'à la fermeture du programme :\n\n"},
    {"Bestandsfout", "De instelling kon niet worden opgeslagen en geldt alleen tot het programma wordt afgesloten:\n\n"},
    {"File error", "The setting could not be saved and holds only until the program ends:\n\n"},
};

// Ties one or two system error numbers to one phrase, so that EACCES and EPERM read the same.
struct ReasonTexts {
    std::array<int, 2> errors; // 0 where a row has one
    std::array<const char*, 4> reasons; // in the order of kLanguageCodes
};

const ReasonTexts kReasons[] = {
    {{ENOENT, 0}, {"Datei nicht gefunden", "Fichier introuvable", "Bestand niet gevonden", "File not found"}},
    {{EACCES, EPERM}, {"Keine Berechtigung", "Permission refusée", "Geen toestemming", "Permission denied"}},
    {{EISDIR, 0}, {"Es ist ein Ordner", "C'est un dossier", "Het is een map", "It is a folder"}},
    {{EIO, 0}, {"Ein-/Ausgabefehler", "Erreur d'entrée/sortie", "Invoer-/uitvoerfout", "Input/output error"}},
    {{EFBIG, 0}, {"Datei zu groß", "Fichier trop volumineux", "Bestand te groot", "File too large"}},
    {{ELOOP, 0},
     {"Eine Schleife symbolischer Verknüpfungen", "Une boucle de liens symboliques", "Een lus van symbolische koppelingen",
      "A loop of symbolic links"}},
};

// The row of a code in a table in the order of kLanguageCodes; German for other codes.
template <class Row, std::size_t N>
const Row& rowFor(const Row (&table)[N], const QString& code)
{
    // A negative index means an unknown code and falls back to row 0, German; index 2 gives the
    // Dutch row. There is no upper check, so a table needs a row for every code.
    const int i = languageIndex(code);
    return table[i < 0 ? 0 : i];
}

using platform::u;

} // namespace

void saveFailureMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const SaveTexts& t = rowFor(kSave, code);
    title = u(t.title);
    text = u(t.text) + path;
}

void settingsFailureMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const SaveTexts& t = rowFor(kSettings, code);
    title = u(t.title);
    text = u(t.text) + path;
}

QString failureReason(const QString& code, int error)
{
    // The fallback of rowFor again, but here the language selects a column inside a row, not the
    // row itself.
    const int i = std::max(0, languageIndex(code));
    // Error 0 has to be kept out: it fills the spare slot of the rows with a single number, so it
    // would match the first row and read as a missing file.
    for (const ReasonTexts& r : kReasons)
        if (error != 0 && (r.errors[0] == error || r.errors[1] == error))
            return u(r.reasons[static_cast<size_t>(i)]);
    // This text comes from the standard library as 8-bit text and is read in the locale's
    // encoding; its language does not follow the code.
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

void printFailureMessage(const QString& code, QString& text, QString& title)
{
    const SaveTexts& t = rowFor(kPrint, code);
    title = u(t.title);
    text = u(t.text);
}

namespace {

void showFailure(const QString& text, const QString& title)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbCritical, title);
}

} // namespace

void reportSaveFailure(const QString& code, const QString& path)
{
    QString text, title;
    saveFailureMessage(code, path, text, title);
    showFailure(text, title);
}

void reportSettingsFailure(const QString& code, const QString& path)
{
    QString text, title;
    // Shows the path with the platform's own separators; reportSaveFailure passes its path on
    // unchanged.
    settingsFailureMessage(code, QDir::toNativeSeparators(path), text, title);
    showFailure(text, title);
}

void reportPrintFailure(const QString& code)
{
    QString text, title;
    printFailureMessage(code, text, title);
    showFailure(text, title);
}

} // namespace appframe
