#pragma once
#include "launcher/form1.h"

#include <QString>
#include <memory>

namespace launcher::modStart {

// The program's start: when another launcher holds the instance key, that one is asked to
// come to the front and nullptr comes back (no window shown, no file read); otherwise the
// launcher window, shown centred, which from now on answers later starts.
std::unique_ptr<Form1> Main(const QString& instanceKey);

} // namespace launcher::modStart
