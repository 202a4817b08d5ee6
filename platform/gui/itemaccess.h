#pragma once

class QAbstractItemView;
class QAccessibleInterface;

namespace platform {

// The accessible face of the layer's item views (the list box, the record list): Qt's own
// table interface, except that an item says it has the focus only while its view has the
// keyboard. Qt reports the current item focused whether the keyboard is in the view or in
// another control, so a screen reader would find two focused objects. Made by the layer's
// interface factory (installAccessibleInterfaces) for those views.
QAccessibleInterface* itemViewInterface(QAbstractItemView* view);

} // namespace platform
