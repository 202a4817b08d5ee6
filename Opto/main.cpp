// Opto: the optocoupler database.
#include "Opto/opto.h"
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, opto::optoProfile(), opto::optoPanel);
}
