// What each program's window declares, control by control and field by field, against the
// declarations recorded in tests/dbcore/panellayouts/: a reshaping of the layout code keeps
// every control's container, kind, name, place, caption, typing limit, start state and
// creation order, every separator and every field with all its names and values.
#include "dbcore/databaseprograms.h"
#include "dbcore/panellayout.h"
#include "dbcore/recordpanel.h"
#include "dbcore/testprofile.h"
#include "support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString placeText(const dbcore::Place& p)
{
    return QStringLiteral("%1,%2,%3,%4").arg(p.left).arg(p.top).arg(p.width).arg(p.height);
}

// One line for each of the layout's window places, controls (in order), separators and
// fields (in order); enumerations as their numbers.
QStringList dump(const dbcore::PanelLayout& l)
{
    QStringList lines;
    const std::pair<const char*, const dbcore::Place*> places[] = {
        {"Frame3", &l.Frame3}, {"txtSuch", &l.txtSuch}, {"cmdUp", &l.cmdUp},       {"cmdDown", &l.cmdDown},
        {"cmdSearch", &l.cmdSearch}, {"Frame2", &l.Frame2}, {"chk100", &l.chk100}, {"List1", &l.List1},
        {"lblCount", &l.lblCount}, {"cmdPost", &l.cmdPost}, {"cmdReset", &l.cmdReset}, {"cmdPSuch", &l.cmdPSuch},
        {"lblAVI", &l.lblAVI}};
    for (const auto& [name, place] : places)
        lines << QStringLiteral("place %1 %2").arg(QLatin1String(name), placeText(*place));
    for (const dbcore::ControlDecl& d : l.controls)
        lines << QStringLiteral("control area=%1 kind=%2 name=%3 at=%4 caption=\"%5\" limit=%6 hidden=%7 last=%8")
                     .arg(static_cast<int>(d.area))
                     .arg(static_cast<int>(d.kind))
                     .arg(d.name, placeText(d.at), d.caption)
                     .arg(d.limit)
                     .arg(int(d.hidden))
                     .arg(int(d.last));
    for (const dbcore::Separator& s : l.separators)
        lines << QStringLiteral("separator %1,%2,%3,%4 offset=%5 vertical=%6")
                     .arg(s.x1)
                     .arg(s.y1)
                     .arg(s.x2)
                     .arg(s.y2)
                     .arg(s.offset)
                     .arg(int(s.vertical));
    for (const dbcore::FieldDecl& f : l.fields)
        lines << QStringLiteral("field kind=%1 column=%2 role=%3 detail=%4 first=%5 second=%6 chooser=%7 picture=%8 "
                                "criterion=%9 criterion2=%10 op=%11 print=%12 caption=%13 unit=%14 prefix=%15 "
                                "values=%16 decimal=%17 noSpaces=%18 newRecordIndex=%19")
                     .arg(static_cast<int>(f.kind))
                     .arg(f.column)
                     .arg(static_cast<int>(f.role))
                     .arg(f.detail, f.first, f.second, f.chooser, f.picture, f.criterion, f.criterion2, f.op, f.print)
                     .arg(f.caption, f.unit, f.prefix, f.values.join(QLatin1Char('|')))
                     .arg(int(f.decimal))
                     .arg(int(f.noSpaces))
                     .arg(f.newRecordIndex);
    return lines;
}

// The layout a program's window is built from: its own, or the transistor window.
dbcore::PanelLayout declaredLayout(const dbprofile::DbProfile& profile, dbcore::PanelFactory makePanel)
{
    if (!makePanel)
        return dbcore::transistorLayout(profile);
    struct Host : dbcore::PanelHost {
        const dbprofile::DbProfile* p = nullptr;
        const dbprofile::DbProfile& profile() const override { return *p; }
        QString picturePath(const QString&) const override { return {}; }
        std::optional<dbdata::HfeCriterion> gainCriterion() const override { return std::nullopt; }
        QString windowCaption() const override { return {}; }
        QString langCode() const override { return QStringLiteral("UK"); }
    } host;
    host.p = &profile;
    return makePanel(host)->layout();
}

// The test program's transistor record without any of the fields the transistor window may
// lack: no polarity, power, current gain, Darlington, package, picture or equivalent types.
const dbprofile::DbProfile& bareTransistorProfile()
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = testProfile();
        p.fields = {{QStringLiteral("Type"), 3, false},
                    {QStringLiteral("U"), 1, true},
                    {QStringLiteral("I"), 1, true},
                    {QStringLiteral("Menge"), 2, true}};
        return p;
    }();
    return profile;
}

struct Program {
    const char* name;
    const dbprofile::DbProfile& (*profile)();
    dbcore::PanelFactory panel = nullptr;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class DeclaredLayout : public ::testing::TestWithParam<Program> {};

TEST_P(DeclaredLayout, MatchesTheRecordedDeclaration)
{
    const Program& program = GetParam();
    const QStringList actual = dump(declaredLayout(program.profile(), program.panel));
    const QString recorded =
        testsupport::fixturesDir() + QStringLiteral("/dbcore/panellayouts/%1.txt").arg(QLatin1String(program.name));
    // What the layout gives now, for a look or to record a deliberate change of the design.
    QFile out(testsupport::outputDir() + QStringLiteral("/panellayout-%1.txt").arg(QLatin1String(program.name)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    out.close();

    QFile in(recorded);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << recorded.toStdString();
    QStringList expected = QString::fromUtf8(in.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    if (!expected.isEmpty() && expected.back().isEmpty())
        expected.pop_back();
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << program.name << " line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size()) << program.name << ": now " << out.fileName().toStdString();
}

// Every database program, and the tests' own profiles.
std::vector<Program> declaringPrograms()
{
    std::vector<Program> all;
    for (const dbtest::DatabaseProgram& p : dbtest::databasePrograms())
        all.push_back({p.name, p.profile, p.panel});
    all.push_back({"TestProgram", testProfile});
    all.push_back({"BareTransistor", bareTransistorProfile});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Programs, DeclaredLayout, ::testing::ValuesIn(declaringPrograms()),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

} // namespace
