/*
 * Holds the texts that the database programs share in four languages and merges a program's own
 * captions into them. For captions, the language code is turned into an index once, and every
 * control name is then looked up in one table, with the program's own text winning over the shared
 * one. Questions, messages and printout labels are handed out as whole tables instead, and the
 * caller picks the row. The order DE, FR, NL, UK ties the parts together: a position in the code
 * list, a column of the caption table and an entry of the printout kinds must mean the same
 * language.
 */
#include "dbprofile/sharedtexts.h"

#include <algorithm>
#include <cstring>

namespace dbprofile {

namespace {

// The position of a code here is the index into SharedCaption::texts, so "NL" at position 2
// selects the third text of a row. Reordering this list means reordering every row of
// kSharedCaptions too.
constexpr std::array<const char*, 4> kCodes = {"DE", "FR", "NL", "UK"};

// The captions the main windows share, by designed control name, in DE, FR, NL, UK.
struct SharedCaption {
    // UTF-8, since names such as "Menü1" are not plain ASCII; comparisons go through
    // QString::fromUtf8.
    const char* control;
    std::array<const char*, 4> texts;
};

// Searched from the top, so the first row with a name wins. An ampersand marks the letter that
// follows it as the menu's keyboard shortcut.
const SharedCaption kSharedCaptions[] = {
    {"Menü1", {"&Datei", "&Fichier", "&Bestand", "&File"}},
    {"M1New", {"Neu", "Nouveau", "Nieuw", "New"}},
    {"M1Print", {"Drucken", "Imprimer", "Afdrukken", "Print"}},
    {"M1Datasheet", {"Datenblatt speichern", "Sauvegarder la feuille de caractéristiques", "Datablad opslaan", "Store datasheet"}},
    {"M1PrintList", {"Ergebnisliste", "Liste des résultats", "Lijst met resultaten", "Results list"}},
    {"M1Exit", {"Beenden", "Quitter", "Beëindigen", "Exit"}},
    {"Menü2", {"&Bearbeiten", "&Adapter", "Be&werken", "&Edit"}},
    {"M2Edit", {"Ändern", "Modifier", "Wijzigen", "Modify"}},
    {"M2Del", {"Löschen", "Supprimer", "Wissen", "Delete"}},
    {"Menü3", {"&Optionen", "&Options", "&Opties", "&Options"}},
    {"M3ListView", {"Bauteilliste", "Liste des composants", "Onderdelenlijst", "Component list"}},
    {"M3Lang", {"Sprache", "Langue", "Taal", "Language"}},
    {"M4Help", {"Hilfe", "Aide", "Help", "Help"}},
    {"M4About", {"Über", "À propos de", "Over", "About"}},
    {"Frame2", {"Parametersuche - Optionen", "Recherche par paramètres - Options", "Parameter-zoeken - opties",
                "Parameter search - Options"}},
    {"Label1", {"Polarität:", "Polarité:", "Polariteit:", "Polarity:"}},
    {"Frame3", {"Suchbegriff (Type):", "Objet de la recherche (Type):", "Zoekterm (type):", "Search term (type):"}},
    {"Label2", {"Type:", "Type:", "Type:", "Type:"}},
    {"Label6", {"Gehäuse:", "Boîtier:", "Behuizing:", "Package:"}},
    {"Label7", {"Abbildung:", "Dessin:", "Afbeelding:", "Diagram:"}},
    {"cmdCancel", {"Abbrechen", "Annuler", "Annuleren", "Cancel"}},
    {"cmdPSuch", {"Parametersuche", "Recherche par paramètres", "Parameter-zoeken", "Parameter search"}},
    {"chk100", {"bei 100 Typen stoppen", "arrêter à 100 types", "Stoppen bij 100 typen", "stop at 100 types"}},
};

// Compares the whole code with case, so "fr" does not match "FR". The code must be a valid C
// string, because strcmp reads it unchecked.
std::size_t languageOf(const char* code)
{
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (std::strcmp(kCodes[i], code) == 0)
            return i;
    // An unknown code falls back to index 0, German, which keeps the result a valid index for
    // SharedCaption::texts.
    return 0;
}

// The language must be below 4, as languageOf guarantees; it is not checked here. A control
// without a row gives an empty string rather than an error.
QString sharedCaption(std::size_t language, const QString& control)
{
    for (const SharedCaption& c : kSharedCaptions)
        if (control == QString::fromUtf8(c.control))
            return QString::fromUtf8(c.texts[language]);
    return QString();
}

// The dotted labels are padded to 25 characters, counted as characters and not as bytes, so that
// the values after them line up in a fixed-width font: "     Strom: ............ " is 5 + 6 + 1 +
// 12 + 1. A changed label needs its dots adjusted. The null entry in each row stands open until
// sharedPrintTexts sets the kind of component in a copy.
const LanguageTable<PrintTexts> kPrintTexts = {{
    {"DE", "    Ergebnissliste:", "    Suchoptionen:", "     Bauteiltype: ...... ", nullptr,
     "     Polarität: ........ ", "     Spannung: ......... ", "     Strom: ............ ",
     "     Leistung: ......... ", "     Gehäuseform: ...... ", "     Abbildung: ........ ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Vergleichstypen: .. ",
     "     Menge: ............ ", "      Datum: "},
    {"FR", "    Liste des résultats:", "    Options de recherche:", "     Type de composant:  ", nullptr,
     "     Polarité: ......... ", "     Tension: .......... ", "     Courant: .......... ",
     "     Puissance: ........ ", "     Modèle de boîtier:  ", "     Dessin: ........... ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Types similaires: . ",
     "     Nombre: ........... ", "      Date: "},
    {"NL", "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel: ... ", nullptr,
     "     Polariteit: ....... ", "     Spanning: ......... ", "     Stroom: ........... ",
     "     Vermogen: ......... ", "     Behuizing: ........ ", "     Afbeelding: ....... ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Vergelijkbare type: ",
     "     Aantal: ........... ", "      Datum: "},
    {"UK", "    Results list:", "    Search options:", "     Component type: ... ", nullptr,
     "     Polarity: ......... ", "     Voltage: .......... ", "     Current: .......... ",
     "     Power: ............ ", "     Package type: ..... ", "     Diagram: .......... ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Equivalent types: . ",
     "     Quantity: ......... ", "      Date: "},
}};

} // namespace

// The first controls.size() entries of the result match `controls` one to one; anything after them
// comes from `own` alone.
std::vector<Caption> captionsInOrder(const char* code, std::span<const char* const> controls,
                                     const std::vector<Caption>& own)
{
    const std::size_t language = languageOf(code);
    std::vector<Caption> out;
    for (const char* name : controls) {
        const QString control = QString::fromUtf8(name);
        QString text = sharedCaption(language, control);
        // Runs to the end without a break, so if `own` names a control twice, the later text wins.
        // An own text that is empty also replaces the shared one.
        for (const Caption& c : own)
            if (c.control == control)
                text = c.text;
        out.push_back({control, text});
    }
    // Appended in the order of `own`. Here duplicates are not merged: an unknown control given
    // twice appears twice.
    for (const Caption& c : own)
        if (std::none_of(controls.begin(), controls.end(), [&c](const char* name) { return c.control == QString::fromUtf8(name); }))
            out.push_back({c.control, c.text, false});
    return out;
}

// Of these names only "Form1" has no row in kSharedCaptions, so the window title stays empty
// unless `own` supplies it.
std::vector<Caption> transistorCaptions(const char* code, const std::vector<Caption>& own)
{
    static const char* const controls[] = {
        "Menü1", "M1New", "M1Print", "M1Datasheet", "M1PrintList", "M1Exit", "Menü2", "M2Edit",
        "M2Del", "Menü3", "M3ListView", "M3Lang", "M4Help", "M4About", "Form1", "Frame2",
        "Label1", "Frame3", "Label2", "Label6", "Label7", "cmdCancel", "cmdPSuch", "chk100"};
    return captionsInOrder(code, controls, own);
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. The spaces inside the texts matter: start ends with one, and end begins with one, because
// the quoted type goes directly between them.
const LanguageTable<DeleteQuestion>& sharedDeleteQuestion()
{
    static const LanguageTable<DeleteQuestion> table = {{
        {"DE", "Löschen", "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.", "Soll ", " wirklich gelöscht werden ?"},
        {"FR", "Supprimer", "Il est impossible d'annuler la suppression d'un composant.", "Faut-il vraiment supprimer ", " ?"},
        {"NL", "Wissen", "Het wissen van een component kan niet ongedaan worden gemaakt.", "Moet ", " werkelijk worden gewist ?"},
        {"UK", "Delete", "Deleted components cannot be restored.", "Are you sure you want to delete ", " ?"},
    }};
    return table;
}

// The type falls at a different place in each language, which is why the sentence is stored in two
// halves; in French only " ?" follows it.
const LanguageTable<PictureQuestion>& sharedPictureQuestion()
{
    static const LanguageTable<PictureQuestion> table = {{
        {"DE", "Drucken", "Soll auch die Abbildung von ", " gedruckt werden ?"},
        {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de ", " ?"},
        {"NL", "Afdrukken", "Moet de afbeelding van ", " ook worden afgedrukt ?"},
        {"UK", "Print", "Do you also wish to print the diagram for ", " ?"},
    }};
    return table;
}

// The number 100 is written into the sentences, so it has to change together with the limit that
// the caller tests.
const LanguageTable<ListPrintQuestion>& sharedListQuestion()
{
    static const LanguageTable<ListPrintQuestion> table = {{
        {"DE", "Ergebnisliste drucken", "Die Ergebnisliste enthält mehr als 100 Einträge.",
         "Soll die Liste trotzdem gedruckt werden ?"},
        {"FR", "Imprimer la liste des résultats", "Liste de résultats supérieure à 100 articles.",
         "Imprimer la liste malgré tout ?"},
        {"NL", "Lijst met resultaten afdrukken", "De lijst met resultaten bevat meer dan 100 items.",
         "Moet de lijst toch worden afgedrukt ?"},
        {"UK", "Print results list", "The results list contains more than 100 entries.",
         "Do you still wish to print the list ?"},
    }};
    return table;
}

// The plural text starts with a space and follows the number directly: 7 and " types found" give
// "7 types found".
const LanguageTable<HitCountTexts>& sharedHitCounts()
{
    static const LanguageTable<HitCountTexts> table = {{
        {"DE", "1 Typ gefunden", " Typen gefunden"},
        {"FR", "1 type trouvé", " types trouvés"},
        {"NL", "1 type gevonden", " typen gevonden"},
        {"UK", "1 type found", " types found"},
    }};
    return table;
}

const LanguageTable<MessageText>& sharedTypeMissingMessage()
{
    static const LanguageTable<MessageText> table = {{
        {"DE", "Type fehlt", "Es ist keine Type des Bauteils angegeben."},
        {"FR", "Il manque le type", "Pas de type de composant."},
        {"NL", "Type ontbreekt", "Het type onderdeel is niet opgegeven."},
        {"UK", "Type missing", "No component type specified."},
    }};
    return table;
}

// The words match the shared captions of "Label7" (there with a colon) and "cmdCancel"; change
// them together to keep the windows consistent.
const LanguageTable<ChooserText>& sharedChooserTexts()
{
    static const LanguageTable<ChooserText> table = {{
        {"DE", "Abbildung", "Abbrechen"},
        {"FR", "Dessin", "Annuler"},
        {"NL", "Afbeelding", "Annuleren"},
        {"UK", "Diagram", "Cancel"},
    }};
    return table;
}

// `kinds` is matched by position, not by code: kinds[3] goes into the UK row.
LanguageTable<PrintTexts> sharedPrintTexts(const std::array<const char*, 4>& kinds)
{
    // Works on a copy, so that one program's kinds, or labels it clears later, do not reach the
    // table the others start from.
    LanguageTable<PrintTexts> texts = kPrintTexts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i].typeText = kinds[i];
    return texts;
}

} // namespace dbprofile
