#pragma once
// What the control classes share among their files: alignment, the character a key types,
// and the ways whole text arrives in a line edit (its context menu's Paste, a drop, a
// middle click, an input method's commit).
#include "platform/gui/controls.h"

#include <QString>

#include <functional>
#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace platform {

// The Qt alignment of a control alignment, centred vertically.
Qt::Alignment toQt(VbAlign a);

// The character code a key press types: Backspace 8, Enter 13, a printable character its
// code; 0 for every other key (arrows, Delete, shortcuts), which no key filter sees.
int typedKeyAscii(const QKeyEvent* e);

// Shows a line edit's own context menu with its Paste going to paste instead.
void execEditMenu(QLineEdit* edit, QContextMenuEvent* e, const std::function<void()>& paste);

// A drop into a line edit under the entry rule: text moved within the field is the
// field's own and left to it (false); any other text is inserted where it is dropped
// when the rule takes it, and refused otherwise.
bool dropWhole(QLineEdit* edit, QDropEvent* e, const KeyFilter& filter, int limit);

// The text a middle click pastes where the platform has a selection clipboard; nullopt
// for any other click.
std::optional<QString> selectionPaste(const QMouseEvent* e);

// An input method's commit that replaces nothing and leaves no composition behind.
bool plainCommit(const QInputMethodEvent* e);

} // namespace platform
