// FET: the field-effect transistor database.
#include "FET/fet.h"
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, fet::fetProfile());
}
