// The IC main window's browsing: the record list, the steps and the type box.
#include "IC/typebrowser.h"

#include "IC/icrecord.h"
#include "IC/packagepictures.h"
#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "platform/gui/multiline.h"
#include "platform/gui/recordlist.h"

#include <QScopedValueRollback>

namespace ic {

using namespace platform;

// Key press and key release both run the click step, whichever key it was. The step reads the
// selected row afresh each time, so running it twice for one key is harmless to the result.
TypeBrowser::TypeBrowser(const BrowserControls& controls, PackagePictures& pictures) : m_c(controls), m_pictures(pictures)
{
    connect(m_c.ListView1, &VbListView::Click, this, &TypeBrowser::ListView1_Click);
    connect(m_c.ListView1, &VbListView::KeyDown, this, [this](int) { ListView1_Click(); });
    connect(m_c.ListView1, &VbListView::KeyUp, this, [this](int) { ListView1_Click(); });
    connect(m_c.txtSuch, &VbTextBox::Change, this, &TypeBrowser::txtSuch_Change);
    connect(m_c.cmdUp, &VbCommandButton::Click, this, &TypeBrowser::cmdUp_Click);
    connect(m_c.cmdDown, &VbCommandButton::Click, this, &TypeBrowser::cmdDown_Click);
}

RecordListModel* TypeBrowser::records() const { return m_c.ListView1->records(); }
int TypeBrowser::selectedRow() const { return m_c.ListView1->selectedRow(); }
QString TypeBrowser::shownType() const { return m_c.lblType->caption(); }
// Only the text is set here; the jump follows from the box's Change signal, which runs
// txtSuch_Change.
void TypeBrowser::showType(const QString& type) { m_c.txtSuch->setText(type); }
void TypeBrowser::focusTypeBox() { m_c.txtSuch->setFocus(); }

// The box is emptied first so that the second setText is a real change even when the box already
// holds this type; otherwise the lookup could be left out.
void TypeBrowser::showAgain(const QString& type)
{
    m_c.lblType->setCaption(QString());
    m_c.txtSuch->setText(QString());
    m_c.txtSuch->setText(upperCase(type));
}

// The selection in the list and the text in the type box stay as they are.
void TypeBrowser::clearShown()
{
    m_c.lblType->setCaption(QString());
    m_c.txtNote->setText(QString());
    m_c.txtPin->setText(QString());
    m_c.txtMenge->setText(QString());
    m_pictures.clear();
    m_pictures.clearSheets();
}

// Empty encoded text leaves the box alone, and a box that already has text keeps it. Callers
// therefore empty the box before they load Temp.
void TypeBrowser::decodeInto(VbMultiLineBox* box)
{
    if (m_c.Temp->text().isEmpty())
        return;
    const QString decoded = decodeNote(m_c.Temp->text());
    if (box->text().isEmpty())
        box->setText(decoded);
}

void TypeBrowser::ListView1_Click()
{
    // Emptied up front because decodeInto fills only an empty box; without this the previous
    // record's texts would stay.
    m_c.txtNote->setText(QString());
    m_c.txtPin->setText(QString());
    m_c.txtMenge->setText(QString());
    const int row = selectedRow();
    if (row < 0 || row >= records()->count()) {
        // Nothing selected: the detail area shows nothing.
        m_c.lblType->setCaption(QString());
        m_pictures.clearSheets();
        m_pictures.clear();
        return;
    }
    const IcRecord item = records()->item(row);
    auto field = [&item](int k) { return item.fields.value(static_cast<size_t>(k)).toString(); };
    m_c.lblType->setCaption(field(kType));
    // Temp is shared by both encoded fields, so each must be decoded before the next one
    // overwrites it.
    m_c.Temp->setText(field(kDescription));
    decodeInto(m_c.txtNote);
    m_c.Temp->setText(field(kPinout));
    decodeInto(m_c.txtPin);
    m_c.txtMenge->setText(field(kQuantity));
    m_pictures.showSheetsOf(field(kType));
    // The old drawing goes before the new one is looked for, so a record without a drawing doesn't
    // keep its predecessor's.
    m_pictures.clear();
    // The list keeps the keyboard while a drawing is shown.
    if (m_pictures.show(records()->subItem(row, kPackage)) && !m_boxKeepsKeyboard)
        m_c.ListView1->setFocus();
}

void TypeBrowser::txtSuch_Change()
{
    // Correcting the text below raises Change again; the flag makes that nested call return at
    // once.
    if (m_jumping)
        return;
    m_jumping = true;
    const PrefixOutcome o = keepPrefix(records()->items(), m_c.txtSuch->text(), m_c.txtSuch->cursorPosition());
    // The box is written only when the text differs, and the caret is then set explicitly because
    // replacing the text moves it.
    if (o.text != m_c.txtSuch->text()) {
        m_c.txtSuch->setText(o.text);
        m_c.txtSuch->setCursorPosition(o.caret);
    }
    m_jumping = false;
    // Without a matching row the corrected text stays, but the list and the detail area are left
    // unchanged.
    if (o.row < 0)
        return;
    // The row must be selected before ListView1_Click runs, as that step takes its record from the
    // selection.
    m_c.ListView1->selectRow(o.row);
    m_c.ListView1->ensureVisible(o.row);
    {
        // A keyboard that went to the list and came back at once would be two focus
        // changes a screen reader speaks for one typed character.
        const QScopedValueRollback keep(m_boxKeepsKeyboard,
                                        m_c.txtSuch->isEnabled() && m_c.txtSuch->isVisibleTo(m_c.txtSuch->window()));
        // When the box is hidden or disabled the flag is false, and the list may take the
        // keyboard. The old value returns at the end of this block.
        ListView1_Click();
    }
    m_c.txtSuch->setFocus();
    // With an empty box the row's details may be showing, yet the caption is blanked, so
    // shownType() reports no type.
    if (o.text.isEmpty())
        m_c.lblType->setCaption(QString());
}

// A row outside the list keeps the selection: up from row 0 asks for -1 and shows row 0 again.
// With nothing selected (-1), down asks for 0 and reaches the first record.
void TypeBrowser::step(int row)
{
    if (row >= 0 && row < records()->count())
        m_c.ListView1->selectRow(row);
    m_c.ListView1->ensureVisible(selectedRow());
    ListView1_Click();
    m_c.ListView1->setFocus();
}

void TypeBrowser::cmdUp_Click() { step(selectedRow() - 1); }
void TypeBrowser::cmdDown_Click() { step(selectedRow() + 1); }

} // namespace ic
