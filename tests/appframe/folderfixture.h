#pragma once
#include "appframe/settingsfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary program folder with its settings files.
class FolderFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    appframe::SettingsFiles files{dir.path()};

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The file's bytes; "<missing>" when there is no such file.
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};
