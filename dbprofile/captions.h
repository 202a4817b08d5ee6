#pragma once
#include <QImage>
#include <QString>

#include "dbprofile/profile.h"

namespace dblang {

using dbcore::CaptionSet;

// The caption set of a language code in a program's profile, compared exactly; nullptr
// for any other text.
const CaptionSet* captionSet(const dbcore::DbProfile& profile, const QString& code);

// The heading strip pictures of a language: strip 1 or strip 2 of the program's profile.
QImage headingPicture(const dbcore::DbProfile& profile, const CaptionSet& set, int strip);

} // namespace dblang
