#pragma once
#include "dbprofile/profile.h"

namespace fet {

// The field-effect transistor database: the shared database program configured with the
// FET record (channel polarity "n-ch"/"p-ch", no current gain, no Darlington field), its
// files, texts and print layouts. The profile lives for the whole process.
const dbprofile::DbProfile& fetProfile();

} // namespace fet
