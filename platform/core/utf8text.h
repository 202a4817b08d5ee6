#pragma once
#include <QString>

namespace platform {

// A text the sources write in UTF-8 (the tables of captions, messages and print texts).
inline QString u(const char* text) { return QString::fromUtf8(text); }

} // namespace platform
