#pragma once
#include <stdexcept>

namespace appframe {

// A program's own declaration that its windows cannot be built from (a name a window
// lacks, a caption for a control it does not caption): a maintainer's fault, met the first
// time the program is started or tested. A start-up window ends the program on it in order
// (appframe/startupwindow.h): the text on standard error and exit status 1, with no message
// box that would wait.
class DeclarationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace appframe
