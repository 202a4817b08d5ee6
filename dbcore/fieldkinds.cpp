// The record field kinds' shared helpers and the number boxes' key filter.
#include "dbcore/fieldkinds.h"

#include "platform/gui/fonts.h"

namespace dbcore {

using namespace platform;

// keyAscii is changed in place, and 0 drops the key. With decimal set, '.' becomes ',' before the
// test, so both keys enter a comma; without it both are dropped. Code 8 is Backspace, 13 Enter.
void numberKey(int& keyAscii, bool decimal, bool enterPasses)
{
    if (decimal && keyAscii == '.')
        keyAscii = ',';
    const bool kept = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || (decimal && keyAscii == ',')
                      || (enterPasses && keyAscii == 13);
    if (!kept)
        keyAscii = 0;
}

QString orNone(const QString& text) { return text.isEmpty() ? dbdata::noCriterion() : text; }

void lockBox(QWidget* box, bool locked)
{
    const QColor back = vbColor(locked ? kInfoBackground : kEditBackground);
    if (auto* t = qobject_cast<VbTextBox*>(box)) {
        t->setLocked(locked);
        t->setBackColor(back);
    } else if (auto* c = qobject_cast<VbComboBox*>(box)) {
        c->setLocked(locked);
        c->setBackColor(back);
    }
}

// findText gives -1 when nothing matches, and ChoiceField::show passes that on as no choice.
int exactIndex(const VbComboBox* box, const QString& text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace dbcore
