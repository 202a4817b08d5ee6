#pragma once
// The database programs on the shared main window, each with its bundled data file: the
// checks that look at every program side by side (captions, layout, datasheets) take their
// programs from this one list.
#include "Ambrel/germanium.h"
#include "Diode/diode.h"
#include "FET/fet.h"
#include "Opto/opto.h"
#include "Quarvo/silicon.h"
#include "Thyristor/thyristor.h"
#include "dbcore/panelhost.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace dbtest {

struct DatabaseProgram {
    const char* name;
    const dbprofile::DbProfile& (*profile)();
    dbcore::PanelFactory panel;   // null: the transistor panel
    const char* dataFile;         // in the bundled Dat folder
};

inline void PrintTo(const DatabaseProgram& p, std::ostream* os) { *os << p.name; }

inline const std::vector<DatabaseProgram>& databasePrograms()
{
    static const std::vector<DatabaseProgram> programs{
        {"Quarvo", quarvo::siliconProfile, nullptr, "Si.zdt"},
        {"Ambrel", ambrel::germaniumProfile, nullptr, "Ge.zdt"},
        {"FET", fet::fetProfile, nullptr, "FET.zdt"},
        {"Opto", opto::optoProfile, opto::optoPanel, "Opto.zdt"},
        {"Thyristor", thyristor::thyristorProfile, thyristor::thyristorPanel, "Thy.zdt"},
        {"Triac", thyristor::triacProfile, thyristor::thyristorPanel, "Tri.zdt"},
        {"Dioden", diode::diodeProfile, diode::diodePanel, "Dioden.zdt"},
    };
    return programs;
}

// The bytes of a bundled data file; empty when it cannot be read.
inline QByteArray bundledData(const char* name)
{
    QFile f(QStringLiteral(LUMORA_FIXTURES_DIR "/../data/Dat/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For INSTANTIATE_TEST_SUITE_P: the program's name as the case's name.
inline std::string programName(const ::testing::TestParamInfo<DatabaseProgram>& info) { return info.param.name; }

} // namespace dbtest
