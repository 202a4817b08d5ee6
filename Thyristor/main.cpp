// Thyristor: the thyristor database.
#include "Thyristor/thyristor.h"
#include "dbcore/program.h"

// Runs the shared database program with the thyristor profile and record panel.
int main(int argc, char** argv)
{
    return dbcore::runDatabaseProgram(argc, argv, thyristor::thyristorProfile(), thyristor::thyristorPanel);
}
