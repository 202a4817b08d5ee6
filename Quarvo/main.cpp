// Quarvo: the silicon transistor database.
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, dbcore::siliconProfile());
}
