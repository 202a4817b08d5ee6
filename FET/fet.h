#pragma once
#include "dbprofile/profile.h"

namespace fet {

// The field-effect transistor database: the shared database program configured with the
// FET record (channel polarity "n-ch"/"p-ch", no current gain, no Darlington field), its
// files, texts and print layouts. The profile lives for the whole process.
const dbprofile::DbProfile& fetProfile();

// The FET's menu picture 110 (the record print item and the record list's icon): a round
// transistor can seen from below, black and white with three green leads, 16 x 16 RGB32
// on light grey 192,192,192 as its transparent colour.
QImage canFromBelow();

} // namespace fet
