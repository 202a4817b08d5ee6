#pragma once
#include "dbprofile/profile.h"

#include <QList>
#include <QString>

namespace quarvo {

// The silicon transistor database: the shared database program configured with the
// silicon record, its files and caption sets; its value lists, print texts and questions
// are the shared ones. The profile lives for the whole process.
const dbprofile::DbProfile& siliconProfile();

// The silicon program's print texts of a language code, compared exactly; nullptr for any
// other code.
const dbprofile::PrintTexts* siliconPrintTexts(const QString& code);
// All four languages, German first.
QList<const dbprofile::PrintTexts*> siliconPrintLanguages();

} // namespace quarvo
