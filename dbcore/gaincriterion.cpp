/*
 * Ties the current-gain check box to its dialog and tests records against the criterion. Ticking
 * the box loads the dialog and disables the window; unticking restores the plain caption and
 * unloads the dialog. The criterion is not copied here: criterion() asks the loaded dialog each
 * time. The test leaves its outcome in a text box and two labels, which hold the result of the
 * last row tested only.
 */
#include "dbcore/gaincriterion.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/recordpanel.h"
#include "dbdata/hfe.h"
#include "dbprofile/profile.h"


namespace dbcore {

using namespace dbprofile;

using platform::VbLabel;
using platform::VbTextBox;

// m_gain is null when the panel has no such field. chkHFE_Click uses it unchecked, which holds
// because the slot is connected only when the field exists.
GainCriterion::GainCriterion(WindowContext& window, const Controls& controls)
    : m_window(window), m_c(controls), m_gain(window.panel().fieldOf<CurrentGainField>())
{
    if (m_gain)
        connect(m_gain->check(), &platform::VbCheckBox::Click, this, &GainCriterion::chkHFE_Click);
}

// The QPointer turns null if the dialog was destroyed earlier, and deleting null does nothing.
GainCriterion::~GainCriterion() { delete m_dialog.data(); }

// A dialog counts from its loading until it starts to unload.
FormHFE* GainCriterion::dialog() const { return m_dialog && m_dialog->isLoaded() ? m_dialog.data() : nullptr; }

std::optional<dbdata::HfeCriterion> GainCriterion::criterion() const
{
    const FormHFE* loaded = dialog();
    return loaded ? std::optional(loaded->criterion()) : std::nullopt;
}

void GainCriterion::chkHFE_Click()
{
    platform::VbCheckBox* check = m_gain->check();
    if (check->value() != 0) {
        // dialog() gives nullptr for a dialog that is already unloading, so load is never handed
        // one on its way out.
        FormHFE* loaded = FormHFE::load(*this, dialog());
        m_dialog = loaded;
        m_window.setWindowEnabled(false);
        loaded->open();
    } else {
        check->setCaption(dbdata::hfeCheckCaption());
        if (FormHFE* loaded = dialog())
            loaded->Unload();
    }
}

QWidget* GainCriterion::dialogParent() { return m_window.dialogParent(); }
QString GainCriterion::langCode() const { return m_window.langCode(); }
QPoint GainCriterion::criteriaPanelPos() const { return m_c.Frame2->pos(); }
int GainCriterion::hitListLeft() const { return m_c.List1->x(); }

void GainCriterion::uncheckHfeCriterion()
{
    if (m_gain)
        m_gain->check()->setValue(0);
}

void GainCriterion::showHfeCriterion(const QString& criterion)
{
    if (m_gain)
        m_gain->check()->setCaption(dbdata::hfeCheckCaption(criterion));
}

QString GainCriterion::valueAt(int row) const
{
    const platform::RecordListModel* records = m_c.ListView1->records();
    // Without a gain field k is -1, and the result is empty just as for a row outside the list.
    const int k = m_gain ? m_window.profile().column(m_gain->name()) : -1;
    return row >= 0 && row < records->count() && k >= 0 ? records->subItem(row, k) : QString();
}

void GainCriterion::checkAt(int row)
{
    VbTextBox* Text2 = m_c.Text2;
    // Every record is judged on its own: no bounds of an earlier record remain.
    m_c.lblhfeMin->setCaption(QString());
    m_c.lblhfeMax->setCaption(QString());

    const QString value = valueAt(row);
    Text2->setText(value);

    // Without a criterion nothing matches.
    const std::optional<dbdata::HfeCriterion> held = criterion();
    // Text2 already holds the untrimmed value here, and both bounds stay empty.
    if (value.isEmpty() || !held)
        return;

    const dbdata::HfeTestResult result = dbdata::testHfe(*held, value);
    // SplitHFERange reads its range from Text2, so the trimmed value must be there before the
    // split, and "OK" may overwrite it only afterwards.
    Text2->setText(result.trimmed);
    if (result.parts)
        SplitHFERange();
    if (result.match)
        Text2->setText(QStringLiteral("OK"));
}

void GainCriterion::SplitHFERange()
{
    // checkAt has cleared both labels beforehand, so a value that cannot be split leaves them
    // empty instead of showing old bounds.
    if (const std::optional<dbdata::HfeRangeParts> parts = dbdata::splitHfeRange(m_c.Text2->text())) {
        m_c.lblhfeMin->setCaption(parts->min);
        m_c.lblhfeMax->setCaption(parts->max);
    }
}

} // namespace dbcore
