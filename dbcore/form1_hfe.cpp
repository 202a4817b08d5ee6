/*
 * Links the current-gain check box to its dialog and tests a record's gain text against the
 * criterion held there. Ticking the box disables the window and opens the dialog; clearing it
 * resets the caption and unloads the dialog. A test leaves its outcome in Text2, lblhfeMin and
 * lblhfeMax, and Text2 also carries the text from one step to the next.
 */
#include "dbcore/form1.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/formhfe.h"
#include "dbdata/hfe.h"

namespace dbcore {

using namespace dbprofile;

void Form1::wireHfe()
{
    if (const CurrentGainField* gain = m_panel->fieldOf<CurrentGainField>())
        connect(gain->check(), &platform::VbCheckBox::Click, this, &Form1::chkHFE_Click);
}

void Form1::chkHFE_Click()
{
    // The field is not tested for null here because wireHfe connects this slot only when the panel
    // has it.
    platform::VbCheckBox* check = m_panel->fieldOf<CurrentGainField>()->check();
    if (check->value() != 0) {
        FormHFE* dialog = FormHFE::load(*this, hfeDialog());
        m_hfeDialog = dialog;
        setEnabled(false);
        dialog->open();
    } else {
        check->setCaption(dbdata::hfeCheckCaption());
        if (FormHFE* dialog = hfeDialog())
            dialog->Unload();
    }
}

QPoint Form1::criteriaPanelPos() const { return Frame2->pos(); }
int Form1::hitListLeft() const { return List1->x(); }
void Form1::uncheckHfeCriterion()
{
    if (const CurrentGainField* gain = m_panel->fieldOf<CurrentGainField>())
        gain->check()->setValue(0);
}

void Form1::showHfeCriterion(const QString& criterion)
{
    if (const CurrentGainField* gain = m_panel->fieldOf<CurrentGainField>())
        gain->check()->setCaption(dbdata::hfeCheckCaption(criterion));
}

void Form1::CheckHFE() { checkHfeAt(hfeRecordRow()); }

QString Form1::hfeValueAt(int row) const
{
    const platform::RecordListModel* records = ListView1->records();
    const CurrentGainField* gain = m_panel->fieldOf<CurrentGainField>();
    const int k = gain ? col(gain->name()) : -1;
    // An empty result stands alike for a row out of range, a panel without the field and a missing
    // column, so checkHfeAt needs only one test.
    return row >= 0 && row < records->count() && k >= 0 ? records->subItem(row, k) : QString();
}

void Form1::checkHfeAt(int row)
{
    // Every record is judged on its own: no bounds of an earlier record remain.
    lblhfeMin->setCaption(QString());
    lblhfeMax->setCaption(QString());

    const QString value = hfeValueAt(row);
    Text2->setText(value);

    // Without a loaded dialog there is no criterion, and nothing matches.
    const FormHFE* dialog = hfeDialog();
    if (value.isEmpty() || !dialog)
        return;

    const dbdata::HfeTestResult result = dbdata::testHfe(dialog->criterion(), value);
    // SplitHFERange reads Text2, so the trimmed text must be there first, and OK may replace it
    // only after the split.
    Text2->setText(result.trimmed);
    if (result.parts)
        SplitHFERange();
    if (result.match)
        Text2->setText(QStringLiteral("OK"));
}

void Form1::SplitHFERange()
{
    // Text that does not split leaves both labels as they were, which is empty when checkHfeAt is
    // the caller.
    if (const std::optional<dbdata::HfeRangeParts> parts = dbdata::splitHfeRange(Text2->text())) {
        lblhfeMin->setCaption(parts->min);
        lblhfeMax->setCaption(parts->max);
    }
}

} // namespace dbcore
