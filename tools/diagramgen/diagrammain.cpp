// The generator of a picture folder's diagrams: writes the diagrams its sources draw
// (diagramkit::folderDiagrams(), from the family's own folder) as <name>.bmp, after the
// kit's placeholder Abb00 when the build names it.
//
// Usage: <generator> <folder> <name>...
//        (needs a Qt platform; QT_QPA_PLATFORM=offscreen will do)
// The names are the pictures the build expects: a generator that draws another set of
// names, or a name twice, writes nothing and fails.
//
// The same program and fonts always give the same bytes: no date, no random input.

#include "diagramkit/diagramkit.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

namespace {

// True when the folder's sources draw each of the build's names once and nothing else;
// otherwise names what differs.
bool sameNames(const std::vector<diagramkit::Diagram>& drawn, const QStringList& expected, QTextStream& err)
{
    const QSet<QString> wanted(expected.cbegin(), expected.cend());
    QSet<QString> seen;
    bool same = wanted.size() == expected.size();
    if (!same)
        err << "diagramgen: the build names a picture twice\n";
    for (const diagramkit::Diagram& diagram : drawn) {
        if (seen.contains(diagram.name)) {
            err << "diagramgen: " << diagram.name << " is drawn twice\n";
            same = false;
        }
        seen.insert(diagram.name);
        if (!wanted.contains(diagram.name)) {
            err << "diagramgen: " << diagram.name << " is drawn but not among the build's names\n";
            same = false;
        }
    }
    for (const QString& name : expected) {
        if (!seen.contains(name)) {
            err << "diagramgen: " << name << " is among the build's names but not drawn\n";
            same = false;
        }
    }
    return same;
}

// Writes each diagram into `folder` as <name>.bmp.
bool writeAll(const QString& folder, const std::vector<diagramkit::Diagram>& list, QTextStream& err)
{
    if (!QDir().mkpath(folder)) {
        err << "diagramgen: cannot create " << folder << "\n";
        return false;
    }
    for (const diagramkit::Diagram& diagram : list) {
        const QString path = QDir(folder).filePath(diagram.name + QStringLiteral(".bmp"));
        if (!diagramkit::render(diagram).save(path, "BMP")) {
            err << "diagramgen: cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: " << QString::fromLocal8Bit(argv[0]) << " <folder> <name>...\n";
        return 2;
    }
    QStringList expected;
    for (int i = 2; i < argc; ++i)
        expected.append(QString::fromLocal8Bit(argv[i]));
    const QString placeholder = QStringLiteral("Abb00");
    std::vector<diagramkit::Diagram> all;
    if (expected.contains(placeholder))
        all.push_back({placeholder, diagramkit::drawPlaceholder});
    for (diagramkit::Diagram& diagram : diagramkit::folderDiagrams())
        all.push_back(std::move(diagram));
    if (!sameNames(all, expected, err))
        return 1;
    return writeAll(QString::fromLocal8Bit(argv[1]), all, err) ? 0 : 1;
}
