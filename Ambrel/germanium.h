#pragma once
#include "dbprofile/profile.h"

namespace ambrel {

// The germanium transistor database: the shared database program configured with the
// germanium record (no Darlington field), its files, texts and print layouts. The
// profile lives for the whole process.
const dbprofile::DbProfile& germaniumProfile();

} // namespace ambrel
