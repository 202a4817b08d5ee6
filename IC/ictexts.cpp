/*
 * Supplies the IC windows with their captions and messages from constant tables that hold one row
 * per language, keyed by the code in the first field. The functions pick a row through
 * dbprofile::textsFor, which hands back a pointer, or textsOrFirst, which falls back to the first
 * row, so the DE row has to stay on top of the tables read that way. The message functions then
 * join the row's fragments with the caller's values, converting the UTF-8 literals with u(). The
 * tables are read-only, so the calls share no changing state and need no order.
 */
#include "IC/ictexts.h"

#include "dbprofile/langtable.h"
#include "platform/core/utf8text.h"

namespace ic {

using platform::u;

namespace {

// The strings fill Captions by position, so their order must follow the struct's fields. One
// string left out shifts the rest up by a field and leaves the last pointer, cmdCancel, null
// without a compile error.
const Captions kDesign = {
    "", "&Dat", "N", "Datenbl", "Dr", "Ende", "&Bearb", "Ände", "Lösch", "Such", "Detail", "Typ", "Gehäu", "Pinbe",
    "&Optio", "InfoVerz", "Sprach", "Hilf", "verw.Abkürz", "Gatt", "Übe", "Frame1", "Frame2", "Frame3", "Frame4",
    "Frame5", "Frame6", "Frame7", "IC", "OK", "OK2", "Command2"};

// captionsFor() dereferences the lookup result unchecked, so each code that appframe::codeOf() can
// return needs a row here.
const Captions kCaptions[] = {
    {"DE", "&Datei", "Neu", "Datenblatt speichern", "Drucken", "Beenden", "&Bearbeiten", "Ändern", "Löschen",
     "Suche  ", "Beschreibung", "Typensuche", "Gehäuseform", "Pinbelegung", "&Optionen", "Info Verzeichnis öffnen",
     "Sprache  ", "Hilfe", "verwendete Abkürzungen", "Gatter  ", "Über", "Beschreibung", "Pinbelegung",
     "Suchbegriff (Type)", "Information", "Typenbezeichnung", "Gehäuse", "Menge", "IC", "OK", "Übernehmen",
     "Abbrechen"},
    {"FR", "&Fichier", "Nouveau", "Sauvegarder la feuille de caractéristiques", "Imprimer", "Quitter", "&Adapter",
     "Modifier", "Supprimer", "Recherche  ", "Description", "Recherche par type", "Modèle de boîtier", "Brochage",
     "&Options", "Ouvrir le répertoire d'informations", "Langue", "Aide", "Abréviations utilisées",
     "Gâchette ou Grille", "À propos de", "Description", "Brochage", "Objet de la recherche (Type)", "Information",
     "Dénomination du type", "Boîtier", "Nombre", "IC", "OK", "Accepter", "Annuler"},
    {"NL", "&Bestand", "Nieuw", "Datablad opslaan", "Afdrukken", "Beëindigen", "Be&werken", "Wijzigen", "Wissen",
     "Zoeken  ", "Beschrijving", "Typen zoeken", "Behuizing", "Pinning", "&Opties", "Info-directory openen", "Taal",
     "Help", "Gebruikte afkortingen", "Poorten", "Over", "Beschrijving", "Pinning", "Zoekterm (type)", "Informatie",
     "Type-aanduiding", "Behuizing", "Aantal", "IC", "OK", "Uitvoeren", "Annuleren"},
    {"UK", "&File", "New", "Store datasheet", "Print", "Exit", "&Edit", "Modify", "Delete", "Search  ", "Description",
     "Type search", "Package type", "Pinout", "&Options", "Open information directory", "Language", "Help",
     "Abbreviations", "Gate", "About", "Description", "Pinout", "Search term (type)", "Information",
     "Type designation", "Package", "Quantity", "IC", "OK", "Accept", "Cancel"},
};

// The question is cut in two around the type because text follows it in each language: the verb in
// DE and NL, the question mark alone in FR and UK.
struct DeleteTexts {
    const char* code;
    const char* title;
    const char* first;
    const char* leadIn;
    const char* end;
};

const DeleteTexts kDelete[] = {
    {"DE", "Löschen", "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.", "Soll ",
     " wirklich gelöscht werden ?"},
    {"FR", "Supprimer", "Il est impossible d'annuler la suppression d'un composant.", "Faut-il vraiment supprimer ",
     " ?"},
    {"NL", "Wissen", "Het wissen van een component kan niet ongedaan worden gemaakt.", "Moet ",
     " werkelijk worden gewist ?"},
    {"UK", "Delete", "Deleted components cannot be restored.", "Are you sure you want to delete ", " ?"},
};

struct FolderTexts {
    const char* code;
    const char* title;
    const char* leadIn;
    const char* end;
};

const FolderTexts kMissingFolder[] = {
    {"DE", "Verzeichnis nicht gefunden", "Das Verzeichnis ", " konnte nicht gefunden werden."},
    {"FR", "Répertoire introuvable", "Impossible de trouver le répertoire ", "."},
    {"NL", "Directory niet gevonden", "De directory ", " is niet gevonden."},
    {"UK", "Directory not found", "Cannot find directory ", "."},
};

const SearchTexts kSearch[] = {
    {"DE", "Suchbegriff", "Suchergebnisse", "&Suche starten", "Schließe&n", "&Anhalten"},
    {"FR", "Objet de la recherche", "Résultat de la recherche", "&Lancer la recherche", "&Fermer", "&Arrêter"},
    {"NL", "Zoekterm", "Zoekresultaat", "&Begin met zoeken", "&Sluiten", "&Onderbreken"},
    {"UK", "Search key", "Search results", "&Start search", "&Close", "Sto&p"},
};

struct GateTexts {
    const char* code;
    const char* gate;   // %1: the gate's name
};
// Each row needs its %1: without it QString::arg() has nothing to replace and the gate's name
// would be lost.
const GateTexts kGates[] = {
    {"DE", "%1-Gatter mit den Eingängen A und B und dem Ausgang Y"},
    {"FR", "Porte %1 avec les entrées A et B et la sortie Y"},
    {"NL", "%1-poort met de ingangen A en B en de uitgang Y"},
    {"UK", "%1 gate with inputs A and B and output Y"},
};

// packageDrawingName() falls back to the first row, while printTextsFor() does not, so only the
// former depends on the row order.
const PrintTexts kPrint[] = {
    {"DE", "Druckoptionen", "Drucken", "Abbrechen", "Gehäuseskizze"},
    {"FR", "Options d'impression", "Imprimer", "Annuler", "Dessin du boîtier"},
    {"NL", "Afdrukopties", "Afdrukken", "Annuleren", "Schets van de behuizing"},
    {"UK", "Printing options", "Print", "Cancel", "Package drawing"},
};

} // namespace

const Captions& captionsFor(appframe::Language language)
{
    return *dbprofile::textsFor(kCaptions, appframe::codeOf(language));
}
const Captions& designCaptions() { return kDesign; }

void deleteQuestion(const QString& code, const QString& type, QString& text, QString& title)
{
    const DeleteTexts& t = dbprofile::textsOrFirst(kDelete, code);
    title = u(t.title);
    // With code UK and type 7400 the second paragraph reads: Are you sure you want to delete
    // "7400" ? The blanks around the quotes come from the table.
    text = u(t.first) + QStringLiteral("\n\n") + u(t.leadIn) + QLatin1Char('"') + type + QLatin1Char('"') + u(t.end);
}

void missingFolderMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const FolderTexts& t = dbprofile::textsOrFirst(kMissingFolder, code);
    title = u(t.title);
    text = u(t.leadIn) + path + u(t.end);
}

// The pointer leads into a constant table and stays valid for the whole run; a caller has to test
// it for null before use.
const SearchTexts* searchTextsFor(const QString& code) { return dbprofile::textsFor(kSearch, code); }
const PrintTexts* printTextsFor(const QString& code) { return dbprofile::textsFor(kPrint, code); }

QString packageDrawingName(const QString& code, const QString& package)
{
    // The print window's word for the drawing, which it prints.
    const QString drawing = u(dbprofile::textsOrFirst(kPrint, code).chkPic);
    return package.isEmpty() ? drawing : drawing + QLatin1Char(' ') + package;
}

QString gateName(const QString& code, const QString& gate)
{
    // NL with NAND gives: NAND-poort met de ingangen A en B en de uitgang Y.
    return u(dbprofile::textsOrFirst(kGates, code).gate).arg(gate);
}

QString helpDocument(const QString& code)
{
    // Only a known code gets into the file name; NL gives \ICHlpNL.pdf, with the backslash in
    // front and no folder.
    if (!appframe::languageOfCode(code))
        return QString();
    return QStringLiteral("\\ICHlp") + code + QStringLiteral(".pdf");
}

} // namespace ic
