// Every program of the suite declares its icon in its own folder: a database program in its
// profile, every other program in its folder's icon.h. Side by side, each program's icon is
// its own (the launcher, whose window shows the suite's icon, and the wizard, which takes
// the starter's, share theirs on purpose and are left out).
#include "IC/icon.h"
#include "calculators/programs.h"
#include "dbcore/programs.h"
#include "install/Purgel/icon.h"
#include "install/Setup/icon.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using appframe::programIconImage;

struct DeclaredIcon {
    QString program;
    appframe::ProgramSymbol icon;
};

std::vector<DeclaredIcon> everyProgram()
{
    std::vector<DeclaredIcon> all;
    for (const dbtest::DatabaseProgram& p : dbtest::databasePrograms())
        all.push_back({QString::fromLatin1(p.name), {p.profile().iconTile, p.profile().iconSymbol}});
    for (const calctest::CalculatorProgram& p : calctest::calculatorPrograms())
        all.push_back({QString::fromLatin1(p.name), p.icon()});
    all.insert(all.end(), {{"IC", ic::icon()}, {"Setup", setup::icon()}, {"Purgel", purgel::icon()}});
    return all;
}

QByteArray bytesOf(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

} // namespace

// A program that forgets its declaration silently shows the suite's icon, and one that
// copies another's is taken for it: every icon is drawn by its program's own declaration and
// differs from the suite's and from every other program's.
TEST(ProgramIcons, EveryProgramDeclaresAnIconOfItsOwn)
{
    const QStringList databases = dbtest::databaseProgramsWithoutARow();
    EXPECT_TRUE(databases.isEmpty()) << "no row in databasePrograms() for " << databases.join(u' ').toStdString();
    const QStringList calculators = calctest::calculatorsWithoutARow();
    EXPECT_TRUE(calculators.isEmpty()) << "no row in calculatorPrograms() for " << calculators.join(u' ').toStdString();
    const QByteArray suite = bytesOf(programIconImage(appframe::suiteSymbol(), 32));
    QHash<QByteArray, QString> owners;
    for (const DeclaredIcon& p : everyProgram()) {
        SCOPED_TRACE(p.program.toStdString());
        EXPECT_NE(p.icon.draw, nullptr) << "no drawing: the suite's icon by default";
        const QByteArray bytes = bytesOf(programIconImage(p.icon, 32));
        EXPECT_NE(bytes, suite);
        EXPECT_FALSE(owners.contains(bytes)) << "the icon of " << owners.value(bytes).toStdString();
        owners.insert(bytes, p.program);
    }
}

// The icon beside every record is declared too, as a picture of the program's artwork.
TEST(ProgramIcons, EveryDatabaseProgramDeclaresItsRowIcon)
{
    for (const dbtest::DatabaseProgram& p : dbtest::databasePrograms()) {
        SCOPED_TRACE(p.name);
        const dbprofile::DbProfile& profile = p.profile();
        EXPECT_NE(profile.recordIconResource, 0);
        EXPECT_EQ(profile.menuResource(profile.recordIconResource).size(), QSize(16, 16));
    }
}
