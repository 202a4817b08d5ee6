// A database program whose English caption set gives its own caption for a control its
// list of captioned controls lacks (Label66): its window is refused when the start-up
// builds it, and the program ends on that. The start-up tests run it as a process.
#include "dbcore/program.h"
#include "dbprofile/sharedtexts.h"
#include "testprofile.h"

int main(int argc, char** argv)
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = testProfile();
        p.captions[3].captions =
            dbprofile::transistorCaptions("UK", {{"Form1", "Test components"}, {"Label66", "Input element:"}});
        return p;
    }();
    return dbcore::runDatabaseProgram(argc, argv, profile);
}
