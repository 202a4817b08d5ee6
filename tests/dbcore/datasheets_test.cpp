// Every database program's datasheet, saved from its window: a record with a picture has one
// picture line, naming a file in the program's picture folder; a program or record without
// a picture has none, not even an empty one, and no empty band between two rules.
#include "IC/icfixture.h"
#include "dbcore/dbfixture.h"
#include "dbcore/programs.h"
#include "dbcore/fieldkinds.h"

#include <QDir>
#include <QFile>

namespace {

using dbtest::bundledData;
using dbtest::DatabaseProgram;

// The lines of a datasheet that hold a picture, or a picture's empty frame.
QStringList pictureLines(const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("<img")) || line == QLatin1String("<center></center>"))
            found << line;
    return found;
}

// The picture a picture line names ("" for none).
QString source(const QString& line)
{
    const qsizetype from = line.indexOf(QLatin1String("src=\""));
    if (from < 0)
        return QString();
    const qsizetype start = from + 5;
    return line.mid(start, line.indexOf(QLatin1Char('"'), start) - start);
}

// Two rules with nothing between them: what an empty picture block leaves.
bool emptyBand(const QStringList& lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i - 1].endsWith(QLatin1String("<hr><br>")) && lines[i].startsWith(QLatin1String("<br><hr>")))
            return true;
    return false;
}

class ProgramDatasheet : public DbProgramFixture, public ::testing::WithParamInterface<DatabaseProgram> {};

TEST_P(ProgramDatasheet, HasAPictureLineExactlyWhenTheProgramHasPictures)
{
    const DatabaseProgram& c = GetParam();
    useProfile(c.profile(), c.panel);
    install(QByteArray("UK\r\n"), bundledData(c.dataFile));
    const QString folder = pictureFolderName();
    dbcore::Form1* f = start();
    ASSERT_NE(f, nullptr);
    platform::ScriptedSaveDialog save;
    const platform::RecordListModel* records = f->control<platform::VbListView>("ListView1")->records();
    ASSERT_GT(records->count(), 0);
    const QStringList lines = savedDatasheet(f, records->text(0), save);
    ASSERT_FALSE(lines.isEmpty());
    const QStringList pictures = pictureLines(lines);
    if (f->panel().declared(dbcore::FieldKind::Picture)) {
        ASSERT_EQ(pictures.size(), 1) << pictures.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(source(pictures[0]).startsWith(path(folder) + QLatin1Char('/'))) << pictures[0].toStdString();
    } else {
        EXPECT_EQ(pictures, QStringList());
    }
    EXPECT_FALSE(emptyBand(lines)) << lines.join(QLatin1Char('\n')).toStdString();
    // The equivalents line only where the program keeps equivalent types.
    const bool equivalentsLine = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QLatin1String("Equivalent types:"));
    });
    EXPECT_EQ(equivalentsLine, f->panel().declared(dbcore::FieldRole::Equivalents) != nullptr)
        << lines.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramDatasheet, ::testing::ValuesIn(dbtest::databasePrograms()),
                         dbtest::programName);

// The IC program's datasheet shows the package drawing; a record whose package names no
// drawing it may use has no picture line.
class IcDatasheet : public IcFixture {
protected:
    QStringList saved(ic::Form1* f, const QString& type, platform::ScriptedSaveDialog& save)
    {
        show(f, type);
        const QString name = type + QStringLiteral(".htm");
        save.choose(path(name));
        choose(f, "M1Datasheet");
        return QString::fromLatin1(readFile(name)).split(QStringLiteral("\r\n"));
    }
};

TEST_F(IcDatasheet, HasAPictureLineExactlyWhenThePackageHasADrawing)
{
    platform::ScriptedSaveDialog save;
    ic::Form1* f = startWith(icRecords() + "\tZN1\t\tNo package\t1: X\t0\r\n");
    ASSERT_NE(f, nullptr);

    const QStringList withDrawing = pictureLines(saved(f, QStringLiteral("NE555"), save));
    ASSERT_EQ(withDrawing.size(), 1);
    EXPECT_TRUE(source(withDrawing[0]).endsWith(QLatin1String("/Case/DIP8.bmp"))) << withDrawing[0].toStdString();

    const QStringList lines = saved(f, QStringLiteral("ZN1"), save);
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(pictureLines(lines), QStringList());
    // The description follows the rule under the title.
    EXPECT_EQ(lines.mid(5, 2), (QStringList{QStringLiteral("<hr>"), QStringLiteral("<br>")}));
}

} // namespace
