#pragma once
// A test's temporary folder and its files, by their paths relative to the folder.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// A fixture derives from it beside ::testing::Test: the folder lives as long as the fixture
// and goes with everything in it.
class TempFolder {
protected:
    QTemporaryDir dir;

    QString path(const QString& rel) const { return dir.filePath(rel); }

    // Writes the bytes as the whole file; a file that cannot be opened fails the test.
    void writeFile(const QString& rel, const QByteArray& bytes) const
    {
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << rel.toStdString();
        f.write(bytes);
    }

    // The whole file; empty for a file that cannot be read.
    QByteArray readFile(const QString& rel) const
    {
        QFile f(path(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace testsupport
