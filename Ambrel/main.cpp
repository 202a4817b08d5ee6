// Ambrel: the germanium transistor database.
#include "Ambrel/germanium.h"
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, ambrel::germaniumProfile());
}
