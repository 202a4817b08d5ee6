// Dioden: the diode database.
#include "Diode/diode.h"
#include "dbcore/program.h"

int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, diode::diodeProfile(), diode::diodePanel);
}
