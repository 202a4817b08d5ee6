// What a screen reader hears of the IC window's pictures, in each language: the package
// drawing names the package of the record it shows and follows the next record and a
// language switch; a gate window's symbol is named and has the keyboard when the window
// opens, so that its name is heard; the rule along the top is met by no reader.
#include "IC/formgate.h"
#include "icfixture.h"
#include "support/accessnames.h"

#include <QAccessible>
#include <QAction>

#include <array>

namespace {

using platform::VbPicture;

struct LanguageTexts {
    const char* code;
    const char* drawing;    // the package drawing's word
    const char* andGate;    // the AND window's symbol
};

const std::array<LanguageTexts, 4> kTexts{{
    {"DE", "Gehäuseskizze", "AND-Gatter mit den Eingängen A und B und dem Ausgang Y"},
    {"FR", "Dessin du boîtier", "Porte AND avec les entrées A et B et la sortie Y"},
    {"NL", "Schets van de behuizing", "AND-poort met de ingangen A en B en de uitgang Y"},
    {"UK", "Package drawing", "AND gate with inputs A and B and output Y"},
}};

std::string u(const char* text) { return text; }
// The name a screen reader speaks, as text a failure shows.
std::string spoken(QWidget* w) { return accessnames::spokenName(w).toStdString(); }

class IcPictures : public IcFixture, public ::testing::WithParamInterface<LanguageTexts> {};

TEST_P(IcPictures, PackageDrawingSpeaksTheShownRecordsPackage)
{
    const LanguageTexts& t = GetParam();
    ic::Form1* f = startWith(icRecords(), QByteArray(t.code) + "\r\n");
    ASSERT_NE(f, nullptr);
    f->show();
    VbPicture* drawing = f->control<VbPicture>("PicCase");
    show(f, QStringLiteral("4011"));
    EXPECT_EQ(spoken(drawing), u(t.drawing) + " DIP14");
    show(f, QStringLiteral("LM386"));
    EXPECT_EQ(spoken(drawing), u(t.drawing) + " DIP8");
    // The stored package as the record has it, whatever the letter case of its drawing.
    show(f, QStringLiteral("LM358"));
    EXPECT_EQ(spoken(drawing), u(t.drawing) + " dip8");

    // Switched to the next language while a record is shown: the drawing speaks it at once.
    size_t at = 0;
    while (QLatin1String(kTexts[at].code) != QLatin1String(t.code))
        ++at;
    const LanguageTexts& next = kTexts[(at + 1) % kTexts.size()];
    f->control<QAction>(QByteArray("M3Lang") + next.code)->trigger();
    EXPECT_EQ(spoken(drawing), u(next.drawing) + " dip8");

    // No record shown (deleted): the drawing shows nothing and names no package.
    boxes.answer(platform::vbYes);
    choose(f, "M2Clear");
    EXPECT_TRUE(drawing->picture().isNull());
    EXPECT_EQ(spoken(drawing), u(next.drawing));

    // The rule along the top is met as not showing; every other picture shown speaks a name.
    QAccessibleInterface* rule = QAccessible::queryAccessibleInterface(f->control<VbPicture>("Image1"));
    EXPECT_TRUE(rule->state().invisible);
    EXPECT_TRUE(rule->text(QAccessible::Name).isEmpty());
    for (VbPicture* p : f->findChildren<VbPicture*>()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
        if (p->isVisibleTo(f) && !i->state().invisible) {
            EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << p->objectName().toStdString();
        }
    }
}

TEST_P(IcPictures, GateWindowOpensWithItsNamedSymbolFocused)
{
    const LanguageTexts& t = GetParam();
    writePicture(QStringLiteral("Case/Gate/AND.bmp"), 100, 80);
    writePicture(QStringLiteral("Case/Gate/NOR.bmp"), 100, 80);
    ic::Form1* f = startWith(icRecords(), QByteArray(t.code) + "\r\n");
    ASSERT_NE(f, nullptr);
    f->show();
    f->control<QAction>("M4GateAND")->trigger();
    QApplication::processEvents();
    ic::FormGate* g = f->gateWindow();
    ASSERT_NE(g, nullptr);
    VbPicture* symbol = g->control<VbPicture>("Image1");
    EXPECT_EQ(spoken(symbol), u(t.andGate));
    EXPECT_EQ(g->focusWidget(), symbol);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(symbol)->state().focusable);
    // The open window shows another gate: its symbol speaks that gate.
    f->control<QAction>("M4GateNOR")->trigger();
    EXPECT_TRUE(spoken(symbol).starts_with("NOR") || spoken(symbol).find(" NOR ") != std::string::npos)
        << spoken(symbol);
    EXPECT_EQ(g->focusWidget(), symbol);
    // A gate whose picture is missing shows nothing, and so names nothing.
    f->control<QAction>("M4GateOR")->trigger();
    EXPECT_TRUE(symbol->picture().isNull());
    EXPECT_TRUE(spoken(symbol).empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, IcPictures, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<LanguageTexts>& info) { return std::string(info.param.code); });

} // namespace
