#pragma once
#include "install/core/copyjob.h"
#include "install/core/fileops.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A temporary home whose path holds a blank and a "$", with every place of the old
// platform mapped inside it: drive C, a fixed drive H (the home), the medium as drive D,
// the desktop and the applications folder. Each test starts with a small medium whose
// "Lumora" folder is an installation tree.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return m_home; }
    QString driveC() const { return m_home + QStringLiteral("/drive_c"); }
    QString medium() const { return m_home + QStringLiteral("/medium"); }
    QString desktop() const { return m_home + QStringLiteral("/Desktop"); }
    QString applications() const { return m_home + QStringLiteral("/.local/share/applications"); }
    QString recordPath() const { return driveC() + QStringLiteral("/lumora.zdt"); }
    QString markerPath() const { return driveC() + QStringLiteral("/lumora.tmp"); }

    // The request of a wizard that installs into the home's folder "Programme".
    install::InstallRequest request(const QString& language = QStringLiteral("English")) const;
    // The installation folder of request(), on this system.
    QString installed() const { return m_home + QStringLiteral("/Programme/Lumora"); }

    // Every entry below the home (links not followed), with the bytes of each file, so a
    // test sees that nothing changed.
    QMap<QString, QByteArray> snapshot() const;

    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // Fails the test unless every place lies inside the temporary home.
    void expectPlacesInsideHome() const;

private:
    QTemporaryDir m_dir;
    QString m_home;
    QMap<QByteArray, QByteArray> m_savedEnv;
};

// File operations that fail as a full disk or a busy file would: the operation numbered
// failAt (counting from 1) fails, or every operation on a path ending in failPath.
class FailingFileOps : public install::FileOps {
public:
    FailingFileOps() { install::setFileOps(this); }
    ~FailingFileOps() override { install::setFileOps(nullptr); }
    FailingFileOps(const FailingFileOps&) = delete;
    FailingFileOps& operator=(const FailingFileOps&) = delete;

    int failAt = 0;
    QString failPath;
    QString failRemovalPath;   // only deleting a file of this ending fails
    int count = 0;

    bool makeFolder(const QString& path) override { return pass(path) && FileOps::makeFolder(path); }
    bool copyFile(const QString& from, const QString& to) override { return pass(to) && FileOps::copyFile(from, to); }
    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        return pass(path) && FileOps::writeFile(path, bytes);
    }
    bool removeFile(const QString& path) override
    {
        if (!failRemovalPath.isEmpty() && path.endsWith(failRemovalPath))
            return false;
        return pass(path) && FileOps::removeFile(path);
    }
    bool removeFolder(const QString& path) override { return pass(path) && FileOps::removeFolder(path); }

private:
    bool pass(const QString& path)
    {
        ++count;
        if (failAt > 0 && count == failAt)
            return false;
        return failPath.isEmpty() || !path.endsWith(failPath);
    }
};
