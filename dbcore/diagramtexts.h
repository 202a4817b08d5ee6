#pragma once
#include <QString>

namespace dbcore {

// What a record's diagram shows, told to a listener as the picture's description, in the
// language of a code: from the table the build draws the diagrams from. Empty for a picture
// the table does not know (the placeholder, a picture of the user's own).
QString diagramDescription(const QString& picture, const QString& langCode);

} // namespace dbcore
