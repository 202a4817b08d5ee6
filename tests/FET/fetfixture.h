#pragma once
#include "FET/fet.h"
#include "dbcore/dbfixture.h"

#include <optional>

// The database fixture running the FET configuration: its profile is the program's for
// the test, and its installation holds Dat/FET.zdt.
class FetFixture : public DbProgramFixture {
protected:
    void SetUp() override
    {
        DbProgramFixture::SetUp();
        useProfile(fet::fetProfile());
    }

    dbcore::Form1* startFet(std::optional<QByteArray> lang, const QByteArray& data)
    {
        install(lang, data);
        return start();
    }

    QByteArray dataFile() const { return readFile(dataFileName()); }
};

// Five FETs in the ten-field layout, in type order: n- and p-channel, one with a
// polarity in capitals, one without voltage or package.
inline QByteArray fetRecords()
{
    return QByteArray("\t2N3819\tn-ch\t25\t0,02\t0,35\tf02\tTO92\tMPF102\t4\r\n"
                      "\tBS250\tp-ch\t45\t0,25\t0,83\tf02\tTO92\tVP0106\t0\r\n"
                      "\tBSS84\tP-CH\t50\t0,13\t0,36\tf05\tSOT23\t\t1\r\n"
                      "\tIRF540\tn-ch\t100\t28\t150\tf07\tTO220\tBUZ11\t2\r\n"
                      "\tJ175\tp-ch\t\t0,05\t0,35\tAbb00\t\t\t0\r\n");
}
