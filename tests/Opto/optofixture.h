#pragma once
#include "Opto/opto.h"
#include "dbcore/dbfixture.h"

#include <QStringList>
#include <optional>

// The database fixture running the optocoupler configuration: its installation holds the
// program's data file and the placeholder picture in the program's own picture folder.
class OptoFixture : public DbProgramFixture {
protected:
    void SetUp() override
    {
        DbProgramFixture::SetUp();
        useProfile(opto::optoProfile(), opto::optoPanel);
        QDir(dir.path()).mkpath(QStringLiteral("ocAbb"));
    }

    void writePicture(const QString& rel)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path(rel), "BMP"));
    }

    dbcore::Form1* startWith(std::optional<QByteArray> lang, const QByteArray& data)
    {
        if (lang)
            writeFile(QStringLiteral("Lang.lng"), *lang);
        writeFile(dataFileName(), data);
        writePicture(QStringLiteral("ocAbb/Abb00.bmp"));
        return start();
    }

    QByteArray dataFile() const { return readFile(dataFileName()); }

    static platform::VbComboBox* combo(dbcore::Form1* f, const char* name)
    {
        return f->control<platform::VbComboBox>(QString::fromLatin1(name));
    }

    static QStringList entries(platform::VbComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i)
            out << c->List(i);
        return out;
    }
};

// Five optocouplers in the nine-field layout, in type order: one with an input element in
// small letters, one with an output code of the input list, one with no current, voltage
// or picture.
inline QByteArray optoRecords()
{
    return QByteArray("\t4N25\t60\tLED\t30\tNPNmB\toc02\t4N26,4N35\t0\r\n"
                      "\tCNY17-2\t60\tled\t70\tNPNmB\toc02\t\t5\r\n"
                      "\tH11AA1\t0,5\t2LED\t30\tLED\toc09\t\t1\r\n"
                      "\tMOC3041\t15\tLED\t400\tTRImN\toc07\tMOC3042\t3\r\n"
                      "\tTLP521\t\tLEDmR\t\tNPNoB\t\t\t0\r\n");
}
