// Quarvo: the silicon transistor database.
#include "Quarvo/silicon.h"
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, quarvo::siliconProfile());
}
