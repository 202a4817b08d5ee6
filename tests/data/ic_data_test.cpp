// The bundled IC data set: every record in the six-field layout, its package one the
// build draws, its pin table naming every pin of that package once.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// The path is taken relative to the parent of the fixtures directory. A file that cannot be opened
// gives the same empty array as an empty file, so callers have to test the result.
QByteArray readSource(const char* rel)
{
    QFile f(QStringLiteral(LUMORA_FIXTURES_DIR "/../") + QLatin1String(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The drawings the build makes, from tools/icgen/CMakeLists.txt.
QSet<QString> drawnPackages()
{
    const QString cmake = QString::fromLatin1(readSource("tools/icgen/CMakeLists.txt"));
    const qsizetype from = cmake.indexOf(QStringLiteral("set(LUMORA_IC_PICTURES"));
    const qsizetype to = cmake.indexOf(QLatin1Char(')'), from);
    QSet<QString> names;
    if (from < 0 || to < 0)
        return names;
    // The slice starts with the unbroken word "set(LUMORA_IC_PICTURES", which mid(1) drops; the
    // words after it are the names. It ends at the first closing bracket, so a bracket inside the
    // list would cut it short.
    for (const QString& w : cmake.mid(from, to - from).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).mid(1))
        names.insert(w);
    return names;
}

// DIP8 gives "1" to "8" from the number behind the prefix. A package not named here falls to three
// numbered pins, so a shape with other pins needs its own branch.
QStringList pinsOf(const QString& package)
{
    QStringList pins;
    if (package.startsWith(QStringLiteral("DIP"))) {
        const int n = package.mid(3).toInt();
        for (int i = 1; i <= n; ++i)
            pins << QString::number(i);
    } else if (package == QStringLiteral("TO220-5")) {
        pins = {"1", "2", "3", "4", "5"};
    } else if (package == QStringLiteral("TO3")) {
        pins = {"1", "2", "Case"};
    } else {
        pins = {"1", "2", "3"};
    }
    return pins;
}

TEST(BundledIcData, EveryRecordHasAKnownPackageAndACompletePinTable)
{
    const QByteArray bytes = readSource("data/Dat/IC.zdt");
    ASSERT_FALSE(bytes.isEmpty());
    const QSet<QString> drawn = drawnPackages();
    // An unparsed list comes back as an empty set; stopping here keeps that from failing once per
    // record.
    ASSERT_TRUE(drawn.contains(QStringLiteral("DIP8")));
    for (const char* gate : {"AND", "EXNOR", "EXOR", "NAND", "NOR", "OR"})
        EXPECT_TRUE(drawn.contains(QStringLiteral("Gate/") + QLatin1String(gate))) << gate;
    int records = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        if (raw.isEmpty())
            continue;
        ++records;
        // Splitting at LF leaves the CR on the line, and chopped(1) drops that last byte unseen. A
        // line ending in LF alone would lose its "0" instead and fail the check of the last field.
        const QString line = QString::fromLatin1(raw.chopped(1));
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 6) << line.toStdString();
        EXPECT_TRUE(f[0].isEmpty());
        EXPECT_TRUE(!f[1].isEmpty() && f[1].size() <= 15) << f[1].toStdString();
        EXPECT_TRUE(drawn.contains(f[2])) << f[2].toStdString();
        EXPECT_FALSE(f[3].isEmpty());
        EXPECT_FALSE(f[3].endsWith(QLatin1Char('|')));
        QStringList labels;
        for (const QString& pin : f[4].split(QLatin1Char('|')))
            labels << pin.section(QStringLiteral(": "), 0, 0);
        // The lists are compared in order, so a missing, repeated or swapped pin fails.
        EXPECT_EQ(labels, pinsOf(f[2])) << f[1].toStdString();
        EXPECT_EQ(f[5], QStringLiteral("0"));
    }
    EXPECT_GE(records, 250);
}

// The package search finds every record whose package contains the chosen name: a drawn
// package whose name lies inside another one would list that other package's records too.
TEST(BundledIcData, NoPackageNameLiesInsideAnother)
{
    QStringList packages;
    for (const QString& name : drawnPackages())
        if (!name.startsWith(QStringLiteral("Gate/")))
            packages << name;
    ASSERT_GE(packages.size(), 10);
    for (const QString& inner : packages) {
        // Both orders of a pair are tried because containment has a direction: TO3 lies in TO39,
        // but not the reverse.
        for (const QString& outer : packages) {
            if (inner != outer) {
                EXPECT_FALSE(outer.contains(inner, Qt::CaseInsensitive)) << inner.toStdString() << " in " << outer.toStdString();
            }
        }
    }
}

} // namespace
