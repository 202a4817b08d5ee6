#pragma once

namespace dbcore {

// Offers the spoken names of the database windows' controls that show nothing to read:
// the picture buttons by what they do, the lists of records and of hits by what they list,
// the record's picture by what it shows; and the description of the criteria's reset
// button. The shared main window and the IC program's window offer them when they are built.
void offerDatabaseControlNames();

} // namespace dbcore
