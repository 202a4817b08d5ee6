#pragma once
#include "Thyristor/thyristor.h"
#include "dbcore/dbfixture.h"

#include <QStringList>
#include <optional>

// The database fixture running the thyristor configuration (or the triac one, useTriac):
// its installation holds the program's data file.
class ThyFixture : public DbProgramFixture {
protected:
    void SetUp() override
    {
        DbProgramFixture::SetUp();
        useProfile(thyristor::thyristorProfile(), thyristor::thyristorPanel);
    }

    void useTriac() { useProfile(thyristor::triacProfile(), thyristor::thyristorPanel); }

    dbcore::Form1* startWith(std::optional<QByteArray> lang, const QByteArray& data)
    {
        install(lang, data);
        return start();
    }

    QByteArray dataFile() const { return readFile(dataFileName()); }
};

// Five thyristors in the nine-field layout, in type order: one without power, one with a
// package in small letters, one without voltage, package or picture.
inline QByteArray thyRecords()
{
    return QByteArray("\t2N5064\t200\t0,8\t\tth01\tTO92\tC106D\t0\r\n"
                      "\tBT151-500R\t500\t12\t0,5\tth04\tTO220\tTYN612\t4\r\n"
                      "\tBTW69-600\t600\t50\t1\tth06\tto220\t\t1\r\n"
                      "\tC106D\t400\t4\t0,1\tth03\tTO126\t2N6400\t12000\r\n"
                      "\tX0403\t\t0,8\t0,1\t\t\tP0102\t0\r\n");
}
