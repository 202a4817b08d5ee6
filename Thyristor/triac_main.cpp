// Triac: the triac database.
#include "Thyristor/thyristor.h"
#include "dbcore/program.h"

// Runs the shared database program with the triac profile and the thyristor's panel factory.
int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, thyristor::triacProfile(), thyristor::thyristorPanel);
}
