#pragma once
#include "appframe/language.h"

namespace dbcore {

// The languages of the caption sets: the programs' one language type.
using appframe::Language;
using appframe::codeOf;
using appframe::languageOfCode;

} // namespace dbcore
