#pragma once
#include "Diode/diode.h"
#include "dbcore/dbfixture.h"

#include <QDir>
#include <optional>

// The database fixture running the diode configuration. A diode installation has no
// picture folder.
class DiodeFixture : public DbProgramFixture {
protected:
    void SetUp() override
    {
        DbProgramFixture::SetUp();
        useProfile(diode::diodeProfile(), diode::diodePanel);
        QDir(path(QStringLiteral("Abb"))).removeRecursively();
    }

    dbcore::Form1* startWith(std::optional<QByteArray> lang, const QByteArray& data)
    {
        if (lang)
            writeFile(QStringLiteral("Lang.lng"), *lang);
        writeFile(dataFileName(), data);
        return start();
    }

    QByteArray dataFile() const { return readFile(dataFileName()); }

    template <class T>
    static T* child(dbcore::Form1* f, const char* name)
    {
        return f->findChild<T*>(QString::fromLatin1(name));
    }
    static platform::VbComboBox* combo(dbcore::Form1* f, const char* name)
    {
        return child<platform::VbComboBox>(f, name);
    }

    static QStringList hits(dbcore::Form1* f)
    {
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        QStringList out;
        for (int k = 0; k < f->control<platform::VbListBox>("List1")->ListCount(); ++k)
            out << f->control<platform::VbListBox>("List1")->List(k);
        return out;
    }
};

// Five diodes in the eight-field layout, in type order: a germanium signal diode, a zener
// without reverse voltage, a rectifier without zener voltage, one with a material in small
// letters and no power, and a zener with both voltages.
inline QByteArray diodeRecords()
{
    return QByteArray("\t1N34A\tGe\t\t60\t0,05\t\t0\r\n"
                      "\t1N4733A\tSi\t5,1\t\t0,178\t1\t3\r\n"
                      "\t1N5408\tSi\t\t1000\t3\t\t12\r\n"
                      "\tBAT85\tsi\t\t30\t0,2\t\t0\r\n"
                      "\tZPD100\tSi\t100\t100\t0,005\t0,5\t1\r\n");
}
