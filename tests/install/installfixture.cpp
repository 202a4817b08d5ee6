/*
 * Builds and tears down the disk and process state that the install tests run in. Setup redirects
 * the drive and folder variables into a temporary directory and checks where they lead before it
 * writes the medium, then fills a second directory outside the home and snapshots it. Teardown
 * compares that directory with the snapshot and puts the process-wide state back. The list of what
 * the medium holds comes from scanning the finished tree, so the files must be written first.
 */
#include "installfixture.h"

#include "install/core/starter.h"
#include "platform/core/regional.h"
#include "platform/core/textfile.h"
#include "platform/gui/shell.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Every variable that SetUp sets or unsets must be listed here, since TearDown restores only
// these; one left out would leak into the next test of the same process.
const char* const kVariables[] = {"LUMORA_DRIVES", "LUMORA_SYSTEM_DIR", "LUMORA_DESKTOP_DIR", "LUMORA_PROGRAMS_DIR",
                                  install::kDriveCMadeVariable};

} // namespace

void InstallTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_home = m_dir.path() + QStringLiteral("/home of $USER");
    ASSERT_TRUE(QDir().mkpath(m_home));
    // An unset variable gives a null array and one set to nothing an empty array; TearDown relies
    // on the difference.
    for (const char* name : kVariables)
        m_savedEnv.insert(name, qgetenv(name));
    // H is the home itself, so H with the folders Programme and Lumora is the folder installed()
    // names.
    qputenv("LUMORA_DRIVES", QFile::encodeName(QStringLiteral("C=%1:fixed;D=%2:cdrom;H=%3:fixed")
                                                   .arg(driveC(), medium(), m_home)));
    // A value inherited from the shell that runs the tests must not steer them.
    qunsetenv("LUMORA_SYSTEM_DIR");
    qunsetenv(install::kDriveCMadeVariable);
    qputenv("LUMORA_DESKTOP_DIR", QFile::encodeName(desktop()));
    qputenv("LUMORA_PROGRAMS_DIR", QFile::encodeName(applications()));
    ASSERT_TRUE(QDir().mkpath(driveC()));
    ASSERT_TRUE(QDir().mkpath(desktop()));
    ASSERT_TRUE(QDir().mkpath(m_home + QStringLiteral("/Programme")));
    platform::Regional::set(platform::RegionalSettings::german());
    // A fatal assertion only leaves the function it stands in; the wrapper makes SetUp stop too,
    // before the medium is written.
    ASSERT_NO_FATAL_FAILURE(expectPlacesInsideHome());

    // The medium: programs and settings at the top, calculators, pictures, data, sheets.
    const QString tree = medium() + QStringLiteral("/Lumora");
    writeFile(tree + QStringLiteral("/Lumora"), "#!/bin/sh\nexit 0\n");
    // setPermissions replaces the whole set, so the present rights are read and the owner's
    // execute right added.
    QFile::setPermissions(tree + QStringLiteral("/Lumora"), QFile::permissions(tree + QStringLiteral("/Lumora"))
                                                                | QFileDevice::ExeOwner);
    writeFile(tree + QStringLiteral("/Purgel"), "purgel");
    writeFile(tree + QStringLiteral("/Quarvo"), "quarvo");
    writeFile(tree + QStringLiteral("/Lang.lng"), "DE\r\n");
    writeFile(tree + QStringLiteral("/Skin.skn"), "1\r\n");
    writeFile(tree + QStringLiteral("/QuarvoHlpDE.pdf"), "%PDF");
    writeFile(tree + QStringLiteral("/.hidden"), "not shipped");
    writeFile(tree + QStringLiteral("/AddApp/Tolvik"), "tolvik");
    writeFile(tree + QStringLiteral("/Abb/th01.bmp"), "BM01");
    writeFile(tree + QStringLiteral("/Abb/Abb00.bmp"), "BM00");
    writeFile(tree + QStringLiteral("/Dat/Si.zdt"), "\tBC107\r\n");
    writeFile(tree + QStringLiteral("/Sheets/7400.txt"), "quad nand");
    writeFile(tree + QStringLiteral("/Case/DIL14.bmp"), "BMdil");
    writeFile(tree + QStringLiteral("/Case/Gate/and.bmp"), "BMand");
    writeMediumList();
    for (const char* code : {"DE", "FR", "NL", "UK"})
        writeFile(medium() + QStringLiteral("/EULA/%1.txt").arg(QLatin1String(code)),
                  QByteArray("Conditions ") + code + "\r\nLine two\r\n");

    ASSERT_TRUE(m_outside.isValid());
    writeFile(outside() + QStringLiteral("/sentinel"), "must stay");
    // The names stand both under "Lumora" and at the top, so a link to either level leads to files
    // an installation also has.
    for (const char* name : {"Lumora/Lumora", "Lumora/Purgel", "Lumora/Install.lst", "Lumora/Lang.lng", "Lumora/Dat/Si.zdt",
                             "Lumora/Abb/th01.bmp", "Lumora/Case/Gate/and.bmp", "Lumora/Sheets/7400.txt", "Dat/Si.zdt",
                             "Abb/th01.bmp", "Case/Gate/and.bmp"})
        writeFile(outside() + QLatin1Char('/') + QLatin1String(name), QByteArray("user's ") + name);
    // Taken last, because any file written there later would count as a change in TearDown.
    m_outsideBefore = snapshotOf(outside());
}

void InstallTest::TearDown()
{
    // EXPECT rather than ASSERT: after a difference the environment must still be restored.
    EXPECT_EQ(snapshotOf(outside()), m_outsideBefore) << "something outside the test's tree changed";
    for (auto it = m_savedEnv.cbegin(); it != m_savedEnv.cend(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
    platform::Regional::resetToSystem();
}

// The list lies beside the "Lumora" folder, not in it, so it does not become part of the tree it
// describes.
void InstallTest::writeMediumList() const
{
    ASSERT_TRUE(platform::writeLines(medium() + QLatin1Char('/') + install::kMediumList,
                                     install::mediumFiles(medium() + QStringLiteral("/Lumora"))));
}

install::InstallRequest InstallTest::request(const QString& language) const
{
    install::InstallRequest r;
    r.installFolder = install::DriveFolder{QLatin1Char('H'), {QStringLiteral("Programme"), QStringLiteral("Lumora")}};
    r.sourcePath = medium() + QLatin1Char('/');
    r.languageName = language;
    r.desktopFolder = desktop();
    r.programsFolder = applications();
    r.osName = QStringLiteral("Unbekanntes Betriebssystem");
    return r;
}

// Maps full paths to contents, without the root itself; hidden entries and broken links are
// included.
QMap<QString, QByteArray> InstallTest::snapshotOf(const QString& root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray content;
        // Links are tested first, because isFile() follows a link and would report its target.
        if (info.isSymLink())
            content = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isFile())
            content = readFile(path);
        else
            content = "folder";
        entries.insert(path, content);
    }
    return entries;
}

void InstallTest::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// An empty file gives an empty array, so it stays distinct from one that cannot be opened.
QByteArray InstallTest::readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void InstallTest::expectPlacesInsideHome() const
{
    // The closing slash keeps a sibling from matching: "/tmp/a1/" is no prefix of "/tmp/a10/home".
    const QString root = m_dir.path() + QLatin1Char('/');
    for (const QString& place : {platform::places::driveFolder(QLatin1Char('C')), platform::places::driveFolder(QLatin1Char('H')),
                                 platform::places::systemFolder(), platform::places::desktopFolder(),
                                 platform::places::programsFolder()}) {
        ASSERT_TRUE(place.startsWith(root)) << "a place outside the test's home: " << place.toStdString();
    }
}
