/*
 * Checks the texts in which the database programs differ: the delete, picture and list questions,
 * the hit count, the message for a missing type, the chooser's cancel button and the kind of
 * component named in print. A table holds one row per program and language, and each row runs as a
 * test case of its own that fetches the program's profile, picks the texts for the language code
 * and compares them with the row. A closing test walks databasePrograms() and looks for a row in
 * each of four languages, so a program that joins the suite without its rows fails here.
 */
#include "dbcore/databaseprograms.h"
#include "dbprofile/langtable.h"
#include "support/testsupport.h"
#include "platform/core/utf8text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// What one program asks and tells in one language, where the programs differ from each
// other: each program starts from the shared texts, so a change to one program's texts or
// to the shared ones must show here for exactly the programs it concerns.
struct ProgramTexts {
    // Must be spelled like the program's name in databasePrograms(), because the check for missing
    // rows compares the two texts. It also goes into the name of the test case.
    const char* program;
    // A function instead of a reference, so that the profile is fetched when the case runs and not
    // while the table itself is being set up.
    const dbprofile::DbProfile& (*profile)();
    // In capitals, as the check for missing rows looks for DE, FR, NL and UK letter by letter.
    const char* code;
    const char* deleteSentence;
    const char* pictureQuestion;   // the type is "X"
    const char* listQuestionTitle;
    // The leading blank belongs to the text, since the number is put directly before it: 100 and "
    // Typen gefunden" make "100 Typen gefunden". This is the form for several hits; the singular
    // is not part of the table.
    const char* hits;              // after the number
    const char* typeMissing;       // title: text
    const char* chooserCancel;
    const char* printKind;
};

class ProgramTextTable : public ::testing::TestWithParam<ProgramTexts> {};

using platform::u;

// Each text is checked with EXPECT, so one wrong text does not hide the others of the same row.
// u() is applied to both sides because the row holds plain char pointers, and comparing those
// would compare addresses, not contents.
TEST_P(ProgramTextTable, QuestionsAndMessagesAreThoseOfTheProgram)
{
    const ProgramTexts& c = GetParam();
    const dbprofile::DbProfile& p = c.profile();
    const QString code = QString::fromLatin1(c.code);
    EXPECT_EQ(u(dbprofile::textsOrFirst(p.deleteQuestion, code).sentence), u(c.deleteSentence));
    // The profile keeps this question in two halves with the type going between them. Joined
    // around an X, the German halves must give "Soll auch die Abbildung von X gedruckt werden ?",
    // so blanks at the seams count as well.
    const dbprofile::PictureQuestion& picture = dbprofile::textsOrFirst(p.pictureQuestion, code);
    EXPECT_EQ(u(picture.first) + QLatin1Char('X') + u(picture.second), u(c.pictureQuestion));
    EXPECT_EQ(u(dbprofile::textsOrFirst(p.listQuestion, code).title), u(c.listQuestionTitle));
    EXPECT_EQ(u(dbprofile::textsOrFirst(p.hitCounts, code).hits), u(c.hits));
    // Title and text are two fields of the message. The colon between them is put there by the
    // test alone, so that one string in the row covers both.
    const dbprofile::MessageText& missing = dbprofile::textsOrFirst(p.typeMissingMessage, code);
    EXPECT_EQ(u(missing.title) + QStringLiteral(": ") + u(missing.text), u(c.typeMissing));
    EXPECT_EQ(u(dbprofile::textsOrFirst(p.chooser.texts, code).cancel), u(c.chooserCancel));
    EXPECT_EQ(u(dbprofile::textsOrFirst(p.printTexts, code).typeText), u(c.printKind));
}

// These short names keep the rows readable. A function may share its name with a program's
// namespace here because it sits in the unnamed namespace: a name before :: is looked up among
// namespaces and types only, while the plain name in a row finds the function.
const dbprofile::DbProfile& quarvo() { return quarvo::siliconProfile(); }
const dbprofile::DbProfile& ambrel() { return ambrel::germaniumProfile(); }
const dbprofile::DbProfile& fet() { return fet::fetProfile(); }
const dbprofile::DbProfile& thyristor() { return thyristor::thyristorProfile(); }
// Thyristor and Triac take their profiles from the same namespace but are two programs, each with
// its own rows.
const dbprofile::DbProfile& triac() { return thyristor::triacProfile(); }
const dbprofile::DbProfile& opto() { return opto::optoProfile(); }
const dbprofile::DbProfile& diode() { return diode::diodeProfile(); }

// The constants hold wordings that several programs have in common. A literal in one of these
// columns of the table marks a program that departs from them: Ambrel's German sentence ends in "
// !" where this one ends in a full stop. Changing a constant changes what is expected of each
// program that uses it.
constexpr const char* kDeleteDE = "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.";
constexpr const char* kDeleteFR = "Il est impossible d'annuler la suppression d'un composant.";
constexpr const char* kDeleteNL = "Het wissen van een component kan niet ongedaan worden gemaakt.";
constexpr const char* kDeleteUK = "Deleted components cannot be restored.";
// The X stands where the test inserts its sample type.
constexpr const char* kPictureDE = "Soll auch die Abbildung von X gedruckt werden ?";
constexpr const char* kPictureFR = "Faut-il aussi imprimer le dessin de X ?";
constexpr const char* kPictureNL = "Moet de afbeelding van X ook worden afgedrukt ?";
constexpr const char* kPictureUK = "Do you also wish to print the diagram for X ?";
constexpr const char* kListDE = "Ergebnisliste drucken";
constexpr const char* kListFR = "Imprimer la liste des résultats";
constexpr const char* kListNL = "Lijst met resultaten afdrukken";
constexpr const char* kListUK = "Print results list";
// Written as title, colon, blank and text, the way the test joins the two fields of the message.
constexpr const char* kMissingDE = "Type fehlt: Es ist keine Type des Bauteils angegeben.";
constexpr const char* kMissingFR = "Il manque le type: Pas de type de composant.";
constexpr const char* kMissingNL = "Type ontbreekt: Het type onderdeel is niet opgegeven.";
constexpr const char* kMissingUK = "Type missing: No component type specified.";

// Seven programs in four languages make 28 rows. The comparison is exact, down to punctuation and
// double blanks, so a row must repeat the text as the profile has it: the Opto rows, for instance,
// expect the German message for a missing type in all four languages. The order of the rows does
// not matter to either test.
const ProgramTexts kRows[] = {
        ProgramTexts{"Quarvo", quarvo, "DE", kDeleteDE, kPictureDE, kListDE, " Typen gefunden", kMissingDE, "Abbrechen", "Siliziumtransistor"},
        ProgramTexts{"Quarvo", quarvo, "FR", kDeleteFR, kPictureFR, kListFR, " types trouvés", kMissingFR, "Annuler", "Transistor au silicium"},
        ProgramTexts{"Quarvo", quarvo, "NL", kDeleteNL, kPictureNL, kListNL, " typen gevonden", kMissingNL, "Annuleren", "Silicium-transistor"},
        ProgramTexts{"Quarvo", quarvo, "UK", kDeleteUK, kPictureUK, kListUK, " types found", kMissingUK, "Cancel", "Silicon transistor"},
        ProgramTexts{"Ambrel", ambrel, "DE", "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden !", kPictureDE, kListDE,
                     " Typen gefunden", kMissingDE, "Abbrechen", "Germaniumtransistor"},
        ProgramTexts{"Ambrel", ambrel, "FR", "Il est impossible d'annuler la suppression d'un composant !",
                     "Faut-il aussi imprimer le dessin de X", kListFR, " types trouvés", kMissingFR, "Annuler", "Transistors au germanium"},
        ProgramTexts{"Ambrel", ambrel, "NL", "Het wissen van een component kan niet ongedaan worden gemaakt !", kPictureNL, kListNL,
                     " typen gevonden", kMissingNL, "Annuleren", "Germanium-transistoren"},
        ProgramTexts{"Ambrel", ambrel, "UK", "Deleted components cannot be restored !", "Do you also wish to print the diagram for X",
                     kListUK, " types found", kMissingUK, "Cancel", "Germanium transistors"},
        ProgramTexts{"FET", fet, "DE", kDeleteDE, kPictureDE, kListDE, " Typen gefunden", kMissingDE, "Abbrechen", "Feldeffekttransistor (FET)"},
        ProgramTexts{"FET", fet, "FR", kDeleteFR, "Faut-il aussi imprimer le dessin de X", kListFR, " types trouvés", kMissingFR, "Annuler",
                     "Transistor à effet de champ (FET)"},
        ProgramTexts{"FET", fet, "NL", kDeleteNL, kPictureNL, kListNL, " typen gevonden", kMissingNL, "Annuleren", "Veldeffect-transistor (FET)"},
        ProgramTexts{"FET", fet, "UK", kDeleteUK, "Do you also wish to print the diagram for  X", kListUK, " types found", kMissingUK, "Cancel",
                     "Field-effect transistor (FET)"},
        ProgramTexts{"Thyristor", thyristor, "DE", kDeleteDE, kPictureDE, kListDE, " Typen gefunden", kMissingDE, "Abbrechen", "Thyristor"},
        ProgramTexts{"Thyristor", thyristor, "FR", kDeleteFR, "Faut-il aussi imprimer le dessin de  X ?", kListFR, " types trouvés", kMissingFR,
                     "Annuler", "Thyristor"},
        ProgramTexts{"Thyristor", thyristor, "NL", kDeleteNL, kPictureNL, kListNL, " typen gevonden", kMissingNL, "Annuleren", "Thyristor"},
        ProgramTexts{"Thyristor", thyristor, "UK", kDeleteUK, kPictureUK, kListUK, " types found", kMissingUK, "Cancel", "Thyristor"},
        ProgramTexts{"Triac", triac, "DE", kDeleteDE, kPictureDE, kListDE, " Typen gefunden", kMissingDE, "Abbrechen", "Triac"},
        ProgramTexts{"Triac", triac, "FR", kDeleteFR, kPictureFR, kListFR, " types trouvés", kMissingFR, "Annuler", "Triac"},
        ProgramTexts{"Triac", triac, "NL", kDeleteNL, kPictureNL, kListNL, " typen gevonden", kMissingNL, "Annuleren", "Triac"},
        ProgramTexts{"Triac", triac, "UK", kDeleteUK, "Do you also want to print the diagram for X ?", kListUK, " types found", kMissingUK,
                     "Cancel", "Triac"},
        ProgramTexts{"Opto", opto, "DE", "Gelöschte Bauteile können nicht wieder hergestellt werden.", kPictureDE, kListDE, " Typen gefunden",
                     kMissingDE, "Abbrechen", "Optokoppler"},
        ProgramTexts{"Opto", opto, "FR", "Les composants supprimés ne pourront pas être réintroduits.", kPictureFR, kListFR, " types trouvés",
                     kMissingDE, "Annuler", "Photocoupleurs"},
        ProgramTexts{"Opto", opto, "NL", "Het wissen van onderdelen kan niet ongedaan worden gemaakt.", kPictureNL, kListNL, " typen gevonden",
                     kMissingDE, "Afbreken", "Optocouplers"},
        ProgramTexts{"Opto", opto, "UK", kDeleteUK, kPictureUK, kListUK, " types found", kMissingDE, "Cancel", "Optocoupler"},
        ProgramTexts{"Dioden", diode, "DE", kDeleteDE, kPictureDE, kListDE, " Typen gefunden", kMissingDE, "Abbrechen", "Diode"},
        ProgramTexts{"Dioden", diode, "FR", kDeleteFR, kPictureFR, "Imprimer la liste de résultats", " Types trouvés", kMissingFR, "Annuler",
                     "Diode"},
        ProgramTexts{"Dioden", diode, "NL", kDeleteNL, kPictureNL, kListNL, " Typen gevonden", kMissingNL, "Annuleren", "Diode"},
        ProgramTexts{"Dioden", diode, "UK", kDeleteUK, kPictureUK, kListUK, " types found", kMissingUK, "Cancel", "Diode"},
};

// Program and language together name the case. googletest wants distinct names within a suite, so
// a pair may occur only once in the table.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramTextTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ProgramTexts>& info) {
                             return testsupport::testName({info.param.program, info.param.code});
                         });

// A program joins the table with a row per language.
TEST(ProgramTextRows, EveryDatabaseProgramHasARowPerLanguage)
{
    // The check goes one way: it starts from the programs and looks for rows. A row whose program
    // is not in databasePrograms() goes unnoticed here.
    for (const dbtest::DatabaseProgram& program : dbtest::databasePrograms()) {
        for (const char* code : {"DE", "FR", "NL", "UK"}) {
            // Both sides are C strings from different tables, so their contents are compared, not
            // their addresses.
            const bool found = std::any_of(std::begin(kRows), std::end(kRows), [&](const ProgramTexts& r) {
                return qstrcmp(r.program, program.name) == 0 && qstrcmp(r.code, code) == 0;
            });
            // EXPECT lets the loops go on, so one run reports each missing pair of program and
            // language.
            EXPECT_TRUE(found) << "no row for " << program.name << " in " << code;
        }
    }
}

} // namespace
