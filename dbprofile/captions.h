#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

#include "dbcore/profile.h"

namespace dbcore { class Form1; }

namespace dblang {

using dbcore::CaptionSet;

// The running program's caption set of a language code, compared exactly; nullptr for any
// other text.
const CaptionSet* captionSet(const QString& code);

// The heading strip pictures of a language: strip 1 or strip 2 of the running program.
QImage headingPicture(const CaptionSet& set, int strip);

// Sets the captions of the main window's controls, each addressed by its designed name,
// in the order of the set.
void applyCaptions(dbcore::Form1& form, const CaptionSet& set);

} // namespace dblang
