#pragma once
// The database programs on the shared main window, each with its bundled data file: the
// checks that look at every program side by side (captions, layout, datasheets, icons, the
// recorded declarations) and the render tool take their programs from this one list, and
// the icon check fails naming a program the build has (programlist.h) that it lacks.
#include "Ambrel/germanium.h"
#include "Diode/diode.h"
#include "FET/fet.h"
#include "Opto/opto.h"
#include "Quarvo/silicon.h"
#include "Thyristor/thyristor.h"
#include "dbcore/panelhost.h"
#include "programlist.h"
#include "support/programrows.h"

#include <QStringList>
#include <vector>

namespace dbtest {

struct DatabaseProgram {
    const char* name;
    const dbprofile::DbProfile& (*profile)();
    dbcore::PanelFactory panel;   // null: the transistor panel
    const char* dataFile;         // in the bundled Dat folder
};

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

// The database programs the build has on the shared library (lumora_database_program in a
// folder of LUMORA_DATABASE_FOLDERS) that databasePrograms() lacks.
inline QStringList databaseProgramsWithoutARow()
{
    return testsupport::programsWithoutARow(programlist::kDatabasePrograms, databasePrograms());
}

} // namespace dbtest
