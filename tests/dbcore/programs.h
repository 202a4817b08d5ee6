#pragma once
// The database programs (databaseprograms.h) as the tests take them: by name, with their
// bundled data files.
#include "dbcore/databaseprograms.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace dbtest {

inline void PrintTo(const DatabaseProgram& p, std::ostream* os) { *os << p.name; }

// The bytes of a bundled data file; empty when it cannot be read.
inline QByteArray bundledData(const char* name)
{
    QFile f(QStringLiteral(LUMORA_FIXTURES_DIR "/../data/Dat/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For INSTANTIATE_TEST_SUITE_P: the program's name as the case's name.
inline std::string programName(const ::testing::TestParamInfo<DatabaseProgram>& info) { return info.param.name; }

} // namespace dbtest
