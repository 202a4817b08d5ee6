// Checks the sources of the help documents in data/help: one per database program and
// language, UTF-8 with a "# " title, naming the program's own menus and controls in the
// language it is written in, and free of fields the program does not have.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <ostream>

namespace {

struct HelpCase {
    const char* program;  // "Si", "Ge", "FET", "Thy" or "Tri"
    const char* language; // "DE", "FR", "NL", "UK"
};

void PrintTo(const HelpCase& c, std::ostream* os)
{
    *os << c.program << '/' << c.language;
}

// The captions a user meets in each language: menus and items, frames, buttons.
QStringList captionsOf(const QString& language)
{
    if (language == QLatin1String("DE"))
        return {"Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Bearbeiten", "Ändern",
                "Löschen", "Optionen", "Bauteilliste", "Sprache", "Suchbegriff (Type):", "Parametersuche",
                "Parametersuche - Optionen", "bei 100 Typen stoppen", "Abbrechen", "Anhalten", "Bereich",
                "Gehäuse", "Abbildung", "Menge"};
    if (language == QLatin1String("FR"))
        return {"Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques", "Liste des résultats",
                "Adapter", "Modifier", "Supprimer", "Options", "Liste des composants", "Langue",
                "Objet de la recherche (Type):", "Recherche par paramètres",
                "Recherche par paramètres - Options", "arrêter à 100 types", "Annuler", "Arrêter", "Intervalle",
                "Boîtier", "Dessin", "Nombre"};
    if (language == QLatin1String("NL"))
        return {"Bestand", "Nieuw", "Afdrukken", "Datablad opslaan", "Lijst met resultaten", "Bewerken", "Wijzigen",
                "Wissen", "Opties", "Onderdelenlijst", "Taal", "Zoekterm (type):", "Parameter-zoeken",
                "Parameter-zoeken - opties", "Stoppen bij 100 typen", "Annuleren", "Onderbreken", "Bereik",
                "Behuizing", "Afbeelding", "Aantal"};
    return {"File", "New", "Print", "Store datasheet", "Results list", "Edit", "Modify", "Delete", "Options",
            "Component list", "Language", "Search term (type):", "Parameter search", "Parameter search - Options",
            "stop at 100 types", "Cancel", "Stop", "Range", "Package", "Diagram", "Quantity"};
}

std::optional<QString> readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(file.readAll());
    if (decode.hasError())
        return std::nullopt;
    return text;
}

QString sourcePath(const HelpCase& c)
{
    return QStringLiteral(LUMORA_FIXTURES_DIR "/../data/help/%1/%2.md")
        .arg(QLatin1String(c.program), QLatin1String(c.language));
}

class HelpSource : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpSource, IsATitledUtf8GuideInItsLanguage)
{
    const HelpCase& c = GetParam();
    const std::optional<QString> text = readUtf8(sourcePath(c));
    ASSERT_TRUE(text) << "missing or not UTF-8: " << sourcePath(c).toStdString();
    ASSERT_TRUE(text->startsWith(QLatin1String("# "))) << "no title line";

    const bool silicon = QLatin1String(c.program) == QLatin1String("Si");
    const QString title = text->section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(title.contains(silicon ? QLatin1String("Quarvo") : QLatin1String("Ambrel"))) << title.toStdString();

    for (const QString& caption : captionsOf(QLatin1String(c.language)))
        EXPECT_TRUE(text->contains(caption)) << "does not mention \"" << caption.toStdString() << '"';
    for (const char* term : {">=", "<=", "100-300", "<50", "Lang.lng", "Skin.skn", "Win.txt", "Abb00", "NONE"})
        EXPECT_TRUE(text->contains(QLatin1String(term))) << "does not mention " << term;

    // The data file of the program it describes, and none of the other one.
    EXPECT_TRUE(text->contains(silicon ? QLatin1String("Dat/Si.zdt") : QLatin1String("Dat/Ge.zdt")));
    EXPECT_FALSE(text->contains(silicon ? QLatin1String("Ge.zdt") : QLatin1String("Si.zdt")));
    EXPECT_FALSE(text->contains(silicon ? QLatin1String("Ambrel") : QLatin1String("Quarvo")));
    // The germanium record has no Darlington field.
    EXPECT_EQ(text->contains(QLatin1String("Darlington")), silicon);
}

INSTANTIATE_TEST_SUITE_P(AllGuides, HelpSource,
                         testing::Values(HelpCase{"Si", "DE"}, HelpCase{"Si", "FR"}, HelpCase{"Si", "NL"},
                                         HelpCase{"Si", "UK"}, HelpCase{"Ge", "DE"}, HelpCase{"Ge", "FR"},
                                         HelpCase{"Ge", "NL"}, HelpCase{"Ge", "UK"}),
                         [](const testing::TestParamInfo<HelpCase>& info) {
                             return std::string(info.param.program) + info.param.language;
                         });

// The guides of the FET, thyristor and triac programs: their own title, data file and
// picture pattern, the captions of their windows (the polarity only in the FET program),
// and none of the other programs' files.
struct PowerGuide {
    const char* program;
    const char* title;
    const char* dataFile;
    const char* pictures;
};

const PowerGuide kPowerGuides[] = {
    {"FET", "FET", "Dat/FET.zdt", "f*.bmp"},
    {"Thy", "Thyristor", "Dat/Thy.zdt", "th*.bmp"},
    {"Tri", "Triac", "Dat/Tri.zdt", "tr*.bmp"},
};

class PowerHelpSource : public testing::TestWithParam<HelpCase> {};

TEST_P(PowerHelpSource, IsATitledUtf8GuideOfItsOwnProgram)
{
    const HelpCase& c = GetParam();
    const std::optional<QString> text = readUtf8(sourcePath(c));
    ASSERT_TRUE(text) << "missing or not UTF-8: " << sourcePath(c).toStdString();
    ASSERT_TRUE(text->startsWith(QLatin1String("# "))) << "no title line";

    const QString program = QLatin1String(c.program);
    const QString language = QLatin1String(c.language);
    for (const PowerGuide& guide : kPowerGuides) {
        const bool own = program == QLatin1String(guide.program);
        if (own) {
            EXPECT_TRUE(text->section(QLatin1Char('\n'), 0, 0).contains(QLatin1String(guide.title)));
        }
        EXPECT_EQ(text->contains(QLatin1String(guide.dataFile)), own) << guide.dataFile;
        EXPECT_EQ(text->contains(QLatin1String(guide.pictures)), own) << guide.pictures;
    }
    for (const char* other : {"Si.zdt", "Ge.zdt", "Darlington", "Quarvo", "Ambrel"})
        EXPECT_FALSE(text->contains(QLatin1String(other))) << other;

    // The captions of the common window; the range word belongs to the current-gain
    // criterion, which these programs lack, and the results-list and print items differ
    // between them in French and Dutch.
    static const QStringList programSpecific{"Bereich", "Intervalle", "Bereik", "Range", "Liste des résultats",
                                             "Afdrukken"};
    for (const QString& caption : captionsOf(language)) {
        if (!programSpecific.contains(caption)) {
            EXPECT_TRUE(text->contains(caption)) << "does not mention \"" << caption.toStdString() << '"';
        }
    }
    if (language == QLatin1String("FR")) {
        EXPECT_TRUE(text->contains(program == QLatin1String("FET") ? QStringLiteral("Liste de résultats")
                                                                   : QStringLiteral("Liste des résultats")));
    }
    if (language == QLatin1String("NL")) {
        EXPECT_TRUE(text->contains(program == QLatin1String("Thy") ? QLatin1String("Bestand, Afdrukke**")
                                                                   : QLatin1String("Bestand, Afdrukken**")));
    }
    for (const char* term : {">=", "<=", "Lang.lng", "Skin.skn", "Win.txt", "Abb00", "NONE"})
        EXPECT_TRUE(text->contains(QLatin1String(term))) << "does not mention " << term;
    EXPECT_EQ(text->contains(QLatin1String("n-ch")), program == QLatin1String("FET"));
}

INSTANTIATE_TEST_SUITE_P(AllGuides, PowerHelpSource,
                         testing::Values(HelpCase{"FET", "DE"}, HelpCase{"FET", "FR"}, HelpCase{"FET", "NL"},
                                         HelpCase{"FET", "UK"}, HelpCase{"Thy", "DE"}, HelpCase{"Thy", "FR"},
                                         HelpCase{"Thy", "NL"}, HelpCase{"Thy", "UK"}, HelpCase{"Tri", "DE"},
                                         HelpCase{"Tri", "FR"}, HelpCase{"Tri", "NL"}, HelpCase{"Tri", "UK"}),
                         [](const testing::TestParamInfo<HelpCase>& info) {
                             return std::string(info.param.program) + info.param.language;
                         });

// Every guide of a language has the same sections for both programs, so the two
// documents stay in step.
TEST(HelpSources, BothProgramsHaveTheSameSections)
{
    for (const char* language : {"DE", "FR", "NL", "UK"}) {
        const std::optional<QString> si = readUtf8(sourcePath({"Si", language}));
        const std::optional<QString> ge = readUtf8(sourcePath({"Ge", language}));
        ASSERT_TRUE(si && ge) << language;
        auto sections = [](const QString& text) {
            QStringList names;
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("## ")))
                    names << line;
            return names;
        };
        EXPECT_EQ(sections(*si), sections(*ge)) << language;
        EXPECT_FALSE(sections(*si).isEmpty()) << language;
        // The same holds for the three programs of the power-device guides.
        const std::optional<QString> fet = readUtf8(sourcePath({"FET", language}));
        const std::optional<QString> thy = readUtf8(sourcePath({"Thy", language}));
        const std::optional<QString> tri = readUtf8(sourcePath({"Tri", language}));
        ASSERT_TRUE(fet && thy && tri) << language;
        EXPECT_EQ(sections(*fet), sections(*thy)) << language;
        EXPECT_EQ(sections(*thy), sections(*tri)) << language;
    }
}

} // namespace
