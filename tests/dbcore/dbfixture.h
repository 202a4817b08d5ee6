#pragma once
#include "Quarvo/silicon.h"
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// A temporary installation folder for one database program, with the start-up run on it;
// the program is the silicon one unless a derived fixture sets another profile.
class DbProgramFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::ScriptedMessageBoxes boxes;
    bool ended = false;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbcore::setProgramProfile(quarvo::siliconProfile());
        platform::AppInfo::setPath(dir.path());
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
        platform::Regional::set(platform::RegionalSettings::german());
        QDir(dir.path()).mkpath(QStringLiteral("Dat"));
        QDir(dir.path()).mkpath(QStringLiteral("Abb"));
    }

    void TearDown() override
    {
        dbcore::Form1::destroyInstance();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::Regional::resetToSystem();
    }

    QString path(const QString& rel) const { return dir.filePath(rel); }

    void writeFile(const QString& rel, const QByteArray& bytes)
    {
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& rel) const
    {
        QFile f(path(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void writePlaceholder()
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path(QStringLiteral("Abb/Abb00.bmp")), "BMP"));
    }

    // A complete folder: Lang.lng (when given), the data file and the placeholder picture.
    void install(std::optional<QByteArray> lang, const QByteArray& data)
    {
        if (lang)
            writeFile(QStringLiteral("Lang.lng"), *lang);
        writeFile(QStringLiteral("Dat/Si.zdt"), data);
        writePlaceholder();
    }

    // Runs the start-up window's loader; returns the main window when the program goes on.
    dbcore::Form1* start()
    {
        auto* splash = new dbcore::frmSplash();
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ended ? nullptr : dbcore::Form1::existing();
    }
};

// Three records in the reference layout.
inline QByteArray threeRecords()
{
    return QByteArray("\tBC547B\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\tBC107B,BC237B\t0\r\n"
                      "\tBD139\tnpn\tNo\t80\t1,5\t12,5\t40-250\tt05\tTO126\tBD135\t3\r\n"
                      "\t2N3055\tnpn\tNo\t60\t15\t115\t20-70\tt07\tTO3\tBDY20\t0\r\n");
}
