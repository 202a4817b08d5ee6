#pragma once
#include "Ambrel/germanium.h"
#include "dbcore/dbfixture.h"

#include <optional>

// The database fixture running the germanium configuration: its profile is the program's
// for the test, and its installation holds Dat/Ge.zdt.
class GermaniumFixture : public DbProgramFixture {
protected:
    void SetUp() override
    {
        DbProgramFixture::SetUp();
        useProfile(ambrel::germaniumProfile());
    }

    dbcore::Form1* startGe(const QByteArray& lang, const QByteArray& data)
    {
        install(lang, data);
        return start();
    }
};

// Four germanium records in the eleven-field layout, in type order; OC71 has neither a
// current gain nor a case.
inline QByteArray germaniumRecords()
{
    return QByteArray("\tAC128\tpnp\t32\t1\t0,26\t60-175\tt03\tTO5\tAC153,AC117\t5\r\n"
                      "\tAC187\tnpn\t25\t2\t1\t100-500\tt03\tTO5\tAC176\t0\r\n"
                      "\tAD149\tpnp\t50\t3,5\t22,5\t30-100\tt07\tTO3\tAD148,AD166\t2\r\n"
                      "\tOC71\tpnp\t30\t0,05\t0,125\t\tt02\t\tOC75\t0\r\n");
}
