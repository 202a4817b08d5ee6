// The record fields by kind and the panel that holds a program's fields.
#include "dbcore/recordpanel.h"

#include "dbprofile/artwork.h"
#include "dbprofile/datasheet.h"
#include "dbcore/formhfe.h"
#include "dbprofile/langtable.h"
#include "dbdata/criteria.h"
#include "dbprofile/printlayout.h"
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"
#include "platform/gui/recordlist.h"

#include <algorithm>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

void numberKey(int& keyAscii, bool decimal, bool enterPasses)
{
    if (decimal && keyAscii == '.')
        keyAscii = ',';
    const bool kept = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || (decimal && keyAscii == ',')
                      || (enterPasses && keyAscii == 13);
    if (!kept)
        keyAscii = 0;
}

namespace {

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

int exactIndex(const VbComboBox* box, const QString& text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// A text typed into a detail box: equivalent types, the stock quantity, the current gain.
class TextField : public RecordField {
public:
    TextField(const QString& name, VbTextBox* box) : RecordField(name), m_box(box) {}
    void clear() override { m_box->setText(QString()); }
    void show(const QString& stored) override { m_box->setText(stored); }
    void setLocked(bool locked) override { lockBox(m_box, locked); }
    std::optional<QString> storeText(bool) const override { return m_box->storedText(); }
    QString shownText() const override { return m_box->text(); }

protected:
    VbTextBox* m_box;
};

// The stock quantity: an empty box stores "0".
class QuantityField : public TextField {
public:
    using TextField::TextField;
    std::optional<QString> storeText(bool) const override
    {
        const QString text = m_box->storedText();
        return text.isEmpty() ? QStringLiteral("0") : text;
    }
};

// A number with its criterion: a value list after "NONE", an operator label that a click
// turns (any prefix, "U >=" or "Uz >="), its unit, and the hidden label that keeps the
// criterion for the hit-list print. Typed input takes digits, or digits and the decimal
// comma.
class NumberField : public TextField {
public:
    struct Controls {
        VbTextBox* detail;
        VbComboBox* criterion;
        VbLabel* op;
        VbLabel* print;
    };
    NumberField(const QString& name, const Controls& c, QString prefix, QString unit, QStringList values, bool decimal)
        : TextField(name, c.detail), m_c(c), m_prefix(std::move(prefix)), m_unit(std::move(unit)),
          m_values(std::move(values))
    {
        m_c.detail->keyPress = [decimal](int& k) { numberKey(k, decimal, true); };
        m_c.criterion->keyPress = [decimal](int& k) { numberKey(k, decimal, false); };
    }
    void fillLists() override
    {
        m_c.criterion->AddItem(dbdata::noCriterion());
        for (const QString& v : m_values)
            m_c.criterion->AddItem(v);
        m_c.criterion->setListIndex(0);
    }
    void post(bool keepOperators) override
    {
        if (!keepOperators) {
            const QString prefix = m_prefix.isEmpty() ? dbdata::operatorPrefix(m_c.op->caption()) : m_prefix;
            m_c.op->setCaption(dbdata::operatorCaption(prefix, dbdata::NumericOp::AtLeast));
        }
        m_c.criterion->setText(orNone(m_c.detail->text()));
    }
    void reset() override { m_c.criterion->setText(dbdata::noCriterion()); }
    void setTypingLimit(int limit) override { m_c.criterion->setTypingLimit(limit); }
    void addCriterion(dbdata::Criteria& c) const override
    {
        c.addNumeric(name(), m_c.op->caption(), m_c.criterion->text());
    }
    int criterionOrder() const override { return 1; }
    void setCriterionEnabled(bool on) override
    {
        m_c.criterion->setEnabled(on);
        m_c.op->setEnabled(on);
    }
    void keepForPrint() override
    {
        const QString text = m_c.criterion->text();
        m_c.print->setCaption(text == dbdata::noCriterion() ? text
                                                            : dbdata::operatorText(m_c.op->caption()) + QLatin1Char(' ')
                                                                  + text + QLatin1Char(' ') + m_unit);
    }
    QString printCriterion() const override { return m_c.print->caption(); }
    VbLabel* operatorLabel() const override { return m_c.op; }

private:
    Controls m_c;
    QString m_prefix;
    QString m_unit;
    QStringList m_values;
};

// The current gain: typed as text, searched through the current-gain dialog.
class CurrentGainField : public TextField {
public:
    CurrentGainField(const QString& name, const PanelHost& host, VbTextBox* box, VbCheckBox* check, VbLabel* print)
        : TextField(name, box), m_host(host), m_check(check), m_print(print)
    {
    }
    void addCriterion(dbdata::Criteria& c) const override
    {
        if (m_check->value() == 0)
            return;
        // Without a loaded dialog there is no criterion, and nothing matches.
        const FormHFE* dialog = m_host.hfeDialog();
        c.addCurrentGain(name(), dialog ? std::optional(dialog->criterion()) : std::nullopt);
    }
    int criterionOrder() const override { return 2; }
    void setCriterionEnabled(bool on) override { m_check->setEnabled(on); }
    void keepForPrint() override
    {
        const FormHFE* dialog = m_host.hfeDialog();
        m_print->setCaption(m_check->value() != 0 && dialog ? dialog->txtHFE->text() : dbdata::noCriterion());
    }
    QString printCriterion() const override { return m_print->caption(); }

private:
    const PanelHost& m_host;
    VbCheckBox* m_check;
    VbLabel* m_print;
};

// A field shown as the entry of a drop-down list that equals the stored text exactly (none
// for any other text), stored only when the user changed the choice.
class ChoiceField : public RecordField {
public:
    ChoiceField(const QString& name, VbComboBox* detail, VbComboBox* criterionBox = nullptr)
        : RecordField(name), m_detail(detail), m_criterionBox(criterionBox)
    {
    }
    void clear() override { m_detail->setListIndex(-1); }
    void show(const QString& stored) override
    {
        m_detail->setListIndex(exactIndex(m_detail, stored));
        m_shown = m_detail->ListIndex();
    }
    void setLocked(bool locked) override { lockBox(m_detail, locked); }
    void setTypingLimit(int limit) override
    {
        m_detail->setTypingLimit(limit);
        if (m_criterionBox)
            m_criterionBox->setTypingLimit(limit);
    }
    std::optional<QString> storeText(bool newRecord) const override
    {
        if (!newRecord && m_detail->ListIndex() == m_shown)
            return std::nullopt;
        return choiceText();
    }
    QString shownText() const override { return m_detail->text(); }

protected:
    virtual QString choiceText() const { return m_detail->text(); }
    VbComboBox* m_detail;
    VbComboBox* m_criterionBox;   // a drop-down criterion, where the field has one
    int m_shown = -1;
};

// A list-backed field searched with a drop-down criterion whose "NONE" admits every
// record; the search keeps the criterion in a hidden label for the print.
class ListedField : public ChoiceField {
public:
    ListedField(const QString& name, VbComboBox* detail, VbComboBox* criterion, VbLabel* print)
        : ChoiceField(name, detail, criterion), m_criterion(criterion), m_print(print)
    {
    }
    void post(bool) override { m_criterion->setText(orNone(m_detail->text())); }
    void reset() override { m_criterion->setText(dbdata::noCriterion()); }
    void addCriterion(dbdata::Criteria& c) const override { c.addText(name(), m_criterion->text()); }
    void setCriterionEnabled(bool on) override { m_criterion->setEnabled(on); }
    void keepForPrint() override { m_print->setCaption(m_criterion->text()); }
    QString printCriterion() const override { return m_print->caption(); }

protected:
    VbComboBox* m_criterion;
    VbLabel* m_print;
};

// A code from a fixed list, searched with a drop-down criterion of "NONE" and the codes.
class CodeField : public ListedField {
public:
    CodeField(const dbprofile::CodeListField& spec, VbComboBox* detail, VbComboBox* criterion, VbLabel* print)
        : ListedField(spec.field, detail, criterion, print), m_spec(spec)
    {
    }
    void fillLists() override
    {
        for (const QString& code : m_spec.codes)
            m_detail->AddItem(code);
        m_detail->setListIndex(-1);
        m_criterion->AddItem(dbdata::noCriterion());
        for (const QString& code : m_spec.codes)
            m_criterion->AddItem(code);
        m_criterion->setListIndex(0);
    }
    void startNew() override { m_detail->setListIndex(m_spec.newRecordIndex); }

private:
    const dbprofile::CodeListField& m_spec;
};

// The package: the list's "NONE" stores as an empty text.
class PackageField : public ListedField {
public:
    PackageField(const QString& name, const QStringList& cases, VbComboBox* detail, VbComboBox* criterion,
                 VbLabel* print)
        : ListedField(name, detail, criterion, print), m_cases(cases)
    {
    }
    void fillLists() override
    {
        for (const QString& c : m_cases)
            m_criterion->AddItem(c);
        for (const QString& c : m_cases)
            m_detail->AddItem(c);
        m_criterion->setListIndex(0);
    }

protected:
    QString choiceText() const override
    {
        return m_detail->text() == dbdata::noCriterion() ? QString() : m_detail->text();
    }

private:
    QStringList m_cases;
};

// Darlington or not: "Yes" or "No" in the detail box, a check box as criterion.
class DarlingtonField : public ChoiceField {
public:
    DarlingtonField(const QString& name, VbComboBox* detail, VbCheckBox* criterion, VbLabel* print)
        : ChoiceField(name, detail), m_criterion(criterion), m_print(print)
    {
    }
    void fillLists() override
    {
        m_detail->AddItem(QStringLiteral("Yes"));
        m_detail->AddItem(QStringLiteral("No"));
    }
    void startNew() override
    {
        if (m_detail->ListCount() > 1)
            m_detail->setListIndex(1);
    }
    void post(bool) override { m_criterion->setValue(m_detail->text() == QLatin1String("Yes") ? 1 : 0); }
    void reset() override { m_criterion->setValue(0); }
    void addCriterion(dbdata::Criteria& c) const override { c.addDarlington(name(), m_criterion->value() != 0); }
    void setCriterionEnabled(bool on) override { m_criterion->setEnabled(on); }
    void keepForPrint() override
    {
        m_print->setCaption(m_criterion->value() != 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    QString printCriterion() const override { return m_print->caption(); }

private:
    VbCheckBox* m_criterion;
    VbLabel* m_print;
};

// The polarity: the stored word in a box for display, two options for editing and two
// for the criterion; the program's two words ("npn"/"pnp", "n-ch"/"p-ch").
class PolarityField : public RecordField {
public:
    struct Controls {
        VbTextBox* shown;
        VbOptionButton* first;
        VbOptionButton* second;
        VbOptionButton* criterionFirst;
        VbOptionButton* criterionSecond;
        VbLabel* print;
    };
    PolarityField(const QString& name, const Controls& c, const DbProfile& profile)
        : RecordField(name), m_c(c), m_profile(profile)
    {
    }
    void clear() override { m_c.shown->setText(QString()); }
    void show(const QString& stored) override
    {
        const bool first = stored == m_profile.polarity.first;
        (first ? m_c.first : m_c.second)->setValue(true);
        m_c.shown->setText(first || m_profile.polarity.showStored ? stored : m_profile.polarity.second);
        m_shownFirst = m_c.first->isChecked();
    }
    void setLocked(bool locked) override
    {
        m_c.shown->setVisible(locked);
        for (VbOptionButton* o : {m_c.first, m_c.second}) {
            o->setEnabled(!locked);
            o->setVisible(!locked);
        }
    }
    std::optional<QString> storeText(bool newRecord) const override
    {
        const bool first = m_c.first->isChecked();
        if (!newRecord && first == m_shownFirst)
            return std::nullopt;
        return first ? m_profile.polarity.first : m_profile.polarity.second;
    }
    QString shownText() const override { return m_c.shown->text(); }
    void post(bool) override { (m_c.first->isChecked() ? m_c.criterionFirst : m_c.criterionSecond)->setValue(true); }
    void reset() override { m_c.criterionFirst->setValue(true); }
    void addCriterion(dbdata::Criteria& c) const override { c.addPolarity(name(), criterionWord()); }
    void setCriterionEnabled(bool on) override
    {
        m_c.criterionFirst->setEnabled(on);
        m_c.criterionSecond->setEnabled(on);
    }
    void keepForPrint() override { m_c.print->setCaption(criterionWord()); }
    QString printCriterion() const override { return m_c.print->caption(); }

private:
    QString criterionWord() const
    {
        return m_c.criterionFirst->isChecked() ? m_profile.polarity.first : m_profile.polarity.second;
    }
    Controls m_c;
    const DbProfile& m_profile;
    bool m_shownFirst = true;
};

// The record's picture: its file name beside the picture box, the placeholder when it has
// none; a chooser while editing, a picture criterion beside the panel.
class PictureField : public RecordField {
public:
    PictureField(const QString& name, PanelHost& host, const PanelControls& c) : RecordField(name), m_host(host), m_c(c) {}
    void clear() override
    {
        m_c.lblAbb->setCaption(QString());
        m_c.Picture1->clear();
    }
    void show(const QString& stored) override
    {
        m_c.lblAbb->setCaption(stored);
        const QString picture = m_host.picturePath(stored);
        if (picture.isEmpty() || stored.isEmpty() || !m_c.Picture1->loadPicture(picture))
            m_c.Picture1->loadPicture(m_host.picturePath(m_host.profile().placeholder));
    }
    void setLocked(bool locked) override
    {
        m_c.lblAbb->setBackColor(vbColor(locked ? kInfoBackground : kEditBackground));
        m_c.lblAbb->QLabel::setAlignment(locked ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        m_c.cmdAbb->setVisible(!locked);
        if (!locked)
            m_c.cmdAbb->raise();
    }
    void startNew() override
    {
        const QString placeholder = m_host.profile().placeholder;
        m_c.lblAbb->setCaption(placeholder);
        const QString path = m_host.picturePath(placeholder);
        if (!path.isEmpty())
            m_c.Picture1->loadPicture(path);
    }
    std::optional<QString> storeText(bool) const override
    {
        const QString name = m_c.lblAbb->caption();
        return name.isEmpty() ? m_host.profile().placeholder : name;
    }
    QString shownText() const override { return m_c.lblAbb->caption(); }
    void post(bool) override { m_c.lblAbb2->setCaption(orNone(m_c.lblAbb->caption())); }
    void reset() override { m_c.lblAbb2->setCaption(dbdata::noCriterion()); }
    void addCriterion(dbdata::Criteria& c) const override { c.addText(name(), m_c.lblAbb2->caption()); }
    void setCriterionEnabled(bool on) override
    {
        m_c.lblAbb2->setEnabled(on);
        m_c.cmdAbb2->setEnabled(on);
    }
    void keepForPrint() override { m_c.lblPrintPic->setCaption(m_c.lblAbb2->caption()); }
    QString printCriterion() const override { return m_c.lblPrintPic->caption(); }

private:
    PanelHost& m_host;
    const PanelControls& m_c;
};

// Puts a control at its place; a place without a size only moves it.
void place(QWidget* w, const Place& p)
{
    if (p.width > 0 && p.height > 0)
        placeTwips(w, p.left, p.top, p.width, p.height);
    else
        w->move(twipsToPx(p.left), twipsToPx(p.top));
}

template <class T>
T* withFont(T* w, const QFont& f)
{
    w->setFont(f);
    return w;
}

// Names a control as the program's design names it (a program may name a shared control
// differently, or leave it unnamed).
template <class T>
T* named(T* w, const DbProfile& profile, const char* shared)
{
    w->setObjectName(designedName(profile, QString::fromLatin1(shared)));
    return w;
}

QCursor operatorCursor() { return QCursor(QPixmap::fromImage(artwork::operatorPointer()), 0, 0); }

// The controls of a numeric field beyond voltage, current and power, under the names and at
// the places its profile and layout give.
NumberField::Controls makeNumberControls(const PanelControls& f, QWidget* printLabels, const PanelLayout& layout,
                                         const NumericField& spec)
{
    NumberField::Controls c{};
    c.detail = new VbTextBox(f.Frame1);
    c.detail->setFont(sansSerif(8.25, true));
    c.detail->setObjectName(spec.detailControl);
    place(c.detail, layout.ownPlace(spec.detailControl));
    c.detail->setTypingLimit(6);
    c.detail->setLocked(true);
    c.detail->setBackColor(vbColor(kInfoBackground));
    c.detail->setAlignment(VbAlign::Center);
    QWidget* panel = f.Label6->parentWidget();
    c.criterion = new VbComboBox(VbComboBox::Style::DropDownCombo, panel);
    c.criterion->setFont(sansSerif());
    c.criterion->setObjectName(spec.criterionControl);
    place(c.criterion, layout.ownPlace(spec.criterionControl));
    c.criterion->setBackColor(vbColor(kEditBackground));
    c.op = new VbLabel(panel);
    c.op->setFont(sansSerif());
    c.op->setObjectName(spec.operatorLabel);
    place(c.op, layout.ownPlace(spec.operatorLabel));
    c.op->setCaption(dbdata::operatorCaption(spec.prefix, dbdata::NumericOp::AtLeast));
    c.op->setAlignment(VbAlign::Right);
    c.op->setTransparent(true);
    c.op->setCursor(operatorCursor());
    c.op->setMouseTracking(true);
    auto* unit = new VbLabel(panel);
    unit->setFont(sansSerif());
    unit->setObjectName(spec.unitLabel);
    place(unit, layout.ownPlace(spec.unitLabel));
    unit->setAutoSize(true);
    unit->setCaption(spec.unit);
    c.print = new VbLabel(printLabels);
    c.print->setFont(sansSerif());
    c.print->setObjectName(spec.printLabel);
    c.print->setBorderSingle(true);
    c.print->hide();
    return c;
}

// The boxes of a code-list field: the detail drop-down, the criterion drop-down and the
// hidden label that keeps the criterion for the print.
std::unique_ptr<CodeField> makeCodeField(const PanelControls& f, QWidget* printLabels, const PanelLayout& layout,
                                         PanelHost& host, const dbprofile::CodeListField& spec)
{
    auto* detail = new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1);
    detail->setFont(sansSerif(8.25, true));
    detail->setObjectName(spec.detailBox);
    place(detail, layout.ownPlace(spec.detailBox));
    detail->setLocked(true);
    detail->setBackColor(vbColor(kInfoBackground));
    auto* criterion = new VbComboBox(VbComboBox::Style::DropDownList, f.Label6->parentWidget());
    criterion->setFont(sansSerif());
    criterion->setObjectName(spec.criterionBox);
    place(criterion, layout.ownPlace(spec.criterionBox));
    criterion->setBackColor(QColor(255, 224, 192));
    auto* print = new VbLabel(printLabels);
    print->setFont(sansSerif());
    print->setObjectName(spec.printLabel);
    placeTwips(print, 0, 300, 900, 255);
    print->setBorderSingle(true);
    // The criterion's label stands above its box.
    if (auto* label = qobject_cast<VbLabel*>(host.control(spec.criterionLabel))) {
        label->setAlignment(VbAlign::Left);
        label->show();
    }
    return std::make_unique<CodeField>(spec, detail, criterion, print);
}

} // namespace

QString designedName(const DbProfile& profile, const QString& shared)
{
    for (const auto& [name, own] : profile.controlNames)
        if (name == shared)
            return own;
    return shared;
}

Place PanelLayout::ownPlace(const QString& name) const
{
    for (const auto& [control, at] : own)
        if (control == name)
            return at;
    qFatal("The layout has no place for %s", qPrintable(name));
}

PanelLayout transistorLayout(const DbProfile& profile)
{
    PanelLayout l;
    l.Frame1 = {120, 120, profile.listWidthTwips, 2415};
    l.Image1 = {120, 720, profile.strip1.width * kTwipsPerPixel, 255};
    l.txtPol = {120, 1080, 1575, 315};
    l.txtU = {1680, 1080, 1575, 315};
    l.txtI = {3240, 1080, 1575, 315};
    l.txtP = {4800, 1080, 1575, 315};
    l.txthfe = {6360, 1080, 1575, 315};
    l.cboCase2 = {profile.hasHfe() ? 7920 : 6360, 1080, 1575, 315};
    l.optNPN1 = {240, 1140, 615, 255};
    l.optPNP1 = {960, 1140, 615, 255};
    l.Label2 = {1200, 400};
    l.txtType = {1680, 360, 1575, 315};
    l.Image2 = {120, 1560, profile.strip2.width * kTwipsPerPixel, 255};
    l.txtRep = {120, 1920, profile.hasDarlington() ? 3735 : 4695, 315};
    l.cboDar = {3840, 1920, 975, 315};
    l.lblAbb = {4800, 1920, 1575, 315};
    l.cmdAbb = {profile.hasDarlington() ? 6090 : 6105, 1950, 255, 255};
    l.txtMenge = {6360, 1920, 975, 315};
    l.VScroll1 = {7320, 1920, 255, 315};
    l.cmdSafe = {7620, 1920, 315, 315};
    l.cmdOK = {8040, 1560, 1455, 255};
    l.cmdOKNew = l.cmdOK;
    l.cmdCancel = {8040, 1980, 1455, 255};

    l.Frame3 = {120, 2760, 3270, 735};
    l.txtSuch = {120, 300, 2295, 285};
    l.cmdUp = {2400, 240, 255, 195};
    l.cmdDown = {2400, 420, 255, 195};
    l.cmdSearch = {2760, 240, 375, 375};

    l.Picture1 = {120, 3510, 3270, 2130};
    l.Frame2 = {3480, 2760, 6255, 2895};
    l.Label1 = {360, 360, 855, 255};
    l.optNPN = {360, 600, 735, 255};
    l.optPNP = {1320, 600, 615, 255};
    l.chkHFE = {2520, 240, 1575, 255};
    l.chkDarl = {2520, 600, 1095, 255};
    l.lblU = {360, 1140, 495, 255};
    l.lblI = {360, 1740, 495, 255};
    l.lblP = {360, 2340, 495, 255};
    l.cboU = {960, 1080, 855, 315};
    l.cboI = {960, 1680, 855, 315};
    l.cboP = {960, 2280, 855, 315};
    l.Label8 = {1920, 1140};
    l.Label9 = {1920, 1740};
    l.Label10 = {1920, 2340};
    l.Label6 = {2400, 1140, 735, 255};
    l.cboCase = {3240, 1080, 855, 315};
    l.Label7 = {2280, 1740, 855, 255};
    l.lblAbb2 = {3240, 1680, 855, 315};
    l.cmdAbb2 = {3825, 1710, 255, 255};
    l.chk100 = {4200, 120, 1935, 255};
    l.List1 = {4200, 360, 1935, 2160};
    l.lblCount = {4200, 2580, 1935, 255};
    l.cmdPost = {60, 2280, 255, 255};
    l.cmdReset = {60, 2580, 255, 255};
    l.cmdPSuch = {2400, 2280, 1695, 495};
    l.lblAVI = {8520, 2580, 1215, 255};
    return l;
}

PanelLayout indentedRowsLayout(const DbProfile& profile)
{
    PanelLayout l = transistorLayout(profile);
    l.Image1.left = 240;
    l.Image2.left = 240;
    l.txtRep = {240, 1920, 4695, 315};
    l.lblAbb = {4920, 1920, 1575, 315};
    l.cmdAbb = {6225, 1950, 255, 255};
    l.txtMenge = {6480, 1920, 855, 315};
    return l;
}

RecordPanel::RecordPanel(PanelHost& host) : RecordPanel(host, transistorLayout(host.profile())) {}

RecordPanel::RecordPanel(PanelHost& host, PanelLayout layout) : m_host(host), m_layout(std::move(layout)) {}

void RecordPanel::buildDetailArea(QWidget* client)
{
    const DbProfile& profile = m_host.profile();
    const PanelLayout& l = m_layout;
    PanelControls& f = m_c;
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);
    f.Frame1 = named(new VbFrame(client), profile, "Frame1");
    place(f.Frame1, l.Frame1);
    f.Frame1->setCaptionFont(sansSerif(24, true));
    f.Frame1->setCaptionColor(QColor(255, 0, 0));
    f.Frame1->setUseMnemonic(false);   // it shows the record's type

    auto detailBox = [&](const char* name, const Place& at, int limit) {
        auto* t = named(withFont(new VbTextBox(f.Frame1), sansSerif(8.25, true)), profile, name);
        place(t, at);
        t->setTypingLimit(limit);
        t->setLocked(true);
        t->setBackColor(info);
        t->setAlignment(VbAlign::Center);
        return t;
    };
    f.Image1 = named(new VbPicture(f.Frame1), profile, "Image1");
    place(f.Image1, l.Image1);
    f.txtPol = detailBox("txtPol", l.txtPol, 0);
    f.txtU = detailBox("txtU", l.txtU, 6);
    f.txtI = detailBox("txtI", l.txtI, 6);
    f.txtP = detailBox("txtP", l.txtP, 6);
    f.txthfe = detailBox("txthfe", l.txthfe, 12);
    f.cboCase2 = named(withFont(new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1), sansSerif(8.25, true)), profile,
                       "cboCase2");
    place(f.cboCase2, l.cboCase2);
    f.cboCase2->setLocked(true);
    f.cboCase2->setBackColor(info);

    f.optNPN1 = named(withFont(new VbOptionButton(profile.polarity.first, f.Frame1), sansSerif()), profile, "optNPN1");
    place(f.optNPN1, l.optNPN1);
    f.optPNP1 = named(withFont(new VbOptionButton(profile.polarity.second, f.Frame1), sansSerif()), profile, "optPNP1");
    place(f.optPNP1, l.optPNP1);
    f.optPNP1->setTextLeft(true);
    (profile.polarity.secondAtStart ? f.optPNP1 : f.optNPN1)->setChecked(true);
    f.optNPN1->hide();
    f.optPNP1->hide();

    f.Label2 = named(withFont(new VbLabel(f.Frame1), sansSerif()), profile, "Label2");
    place(f.Label2, l.Label2);
    f.Label2->setAutoSize(true);
    f.Label2->setCaption(QStringLiteral("Type:"));
    f.Label2->hide();
    f.txtType = named(withFont(new VbTextBox(f.Frame1), sansSerif(8.25, true)), profile, "txtType");
    place(f.txtType, l.txtType);
    f.txtType->setTypingLimit(profile.typeTypingLimit);
    f.txtType->setBackColor(edit);
    f.txtType->setAlignment(VbAlign::Left);
    f.txtType->hide();

    f.Image2 = named(new VbPicture(f.Frame1), profile, "Image2");
    place(f.Image2, l.Image2);
    f.txtRep = detailBox("txtRep", l.txtRep, 200);
    f.txtRep->setAlignment(VbAlign::Left);
    f.cboDar = named(withFont(new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1), sansSerif(8.25, true)), profile,
                     "cboDar");
    place(f.cboDar, l.cboDar);
    f.cboDar->setLocked(true);
    f.cboDar->setBackColor(info);
    f.lblAbb = named(withFont(new VbLabel(f.Frame1), sansSerif(8.25, true)), profile, "lblAbb");
    place(f.lblAbb, l.lblAbb);
    f.lblAbb->setBorderSingle(true);
    f.lblAbb->setBackColor(info);
    f.lblAbb->setAlignment(VbAlign::Center);
    f.lblAbb->QLabel::setAlignment(Qt::AlignCenter);
    f.lblAbb->setUseMnemonic(false);   // a picture name from the record
    f.cmdAbb = named(withFont(new VbCommandButton(QString(), f.Frame1), sansSerif()), profile, "cmdAbb");
    place(f.cmdAbb, l.cmdAbb);
    f.cmdAbb->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, f.cmdAbb->width(), f.cmdAbb->height()));
    f.cmdAbb->hide();
    f.txtMenge = detailBox("txtMenge", l.txtMenge, 4);
    f.VScroll1 = named(new VbScrollBar(f.Frame1), profile, "VScroll1");
    place(f.VScroll1, l.VScroll1);
    f.cmdSafe = named(withFont(new VbCommandButton(QString(), f.Frame1), sansSerif()), profile, "cmdSafe");
    place(f.cmdSafe, l.cmdSafe);
    // The disk picture is the one of the 315-twip button, whatever size the layout gives it.
    const int disk = twipsToPx(315);
    f.cmdSafe->setPicture(artwork::buttonPicture(artwork::ButtonPicture::FloppyDisk, disk, disk));
    f.cmdOK = named(withFont(new VbCommandButton(QStringLiteral("OK"), f.Frame1), sansSerif()), profile, "cmdOK");
    place(f.cmdOK, l.cmdOK);
    f.cmdOK->hide();
    f.cmdOKNew = named(withFont(new VbCommandButton(QStringLiteral("OK"), f.Frame1), sansSerif()), profile, "cmdOKNew");
    place(f.cmdOKNew, l.cmdOKNew);
    f.cmdOKNew->setEnabled(false);
    f.cmdOKNew->hide();
    f.cmdCancel = named(withFont(new VbCommandButton(QStringLiteral("Abbrechen"), f.Frame1), sansSerif()), profile, "cmdCancel");
    place(f.cmdCancel, l.cmdCancel);
    f.cmdCancel->hide();
}

void RecordPanel::buildRecordPicture(QWidget* client)
{
    m_c.Picture1 = named(new VbPicture(client), m_host.profile(), "Picture1");
    place(m_c.Picture1, m_layout.Picture1);
    m_c.Picture1->setBorder(true);
    m_c.Picture1->setFocusPolicy(Qt::StrongFocus);
}

void RecordPanel::buildCriteria(VbFrame* panel)
{
    const DbProfile& profile = m_host.profile();
    const PanelLayout& l = m_layout;
    PanelControls& f = m_c;
    const QColor edit = vbColor(kEditBackground);
    auto panelLabel = [&](const char* name, const QString& caption, const Place& at, VbAlign align) {
        auto* label = named(withFont(new VbLabel(panel), sansSerif()), profile, name);
        place(label, at);
        label->setCaption(caption);
        label->setAlignment(align);
        label->setTransparent(true);
        return label;
    };
    f.Label1 = panelLabel("Label1", QStringLiteral("Polarität:"), l.Label1, VbAlign::Left);
    f.optNPN = named(withFont(new VbOptionButton(profile.polarity.first, panel), sansSerif()), profile, "optNPN");
    place(f.optNPN, l.optNPN);
    f.optPNP = named(withFont(new VbOptionButton(profile.polarity.second, panel), sansSerif()), profile, "optPNP");
    place(f.optPNP, l.optPNP);
    f.optPNP->setTextLeft(true);
    (profile.polarity.secondAtStart ? f.optPNP : f.optNPN)->setChecked(true);
    f.chkHFE = named(withFont(new VbCheckBox(QStringLiteral("ß-hfe"), panel), sansSerif()), profile, "chkHFE");
    place(f.chkHFE, l.chkHFE);
    f.chkDarl = named(withFont(new VbCheckBox(QStringLiteral("Darlington"), panel), sansSerif()), profile, "chkDarl");
    place(f.chkDarl, l.chkDarl);
    f.lblU = panelLabel("lblU", QStringLiteral("U >="), l.lblU, VbAlign::Right);
    f.lblI = panelLabel("lblI", QStringLiteral("I >="), l.lblI, VbAlign::Right);
    f.lblP = panelLabel("lblP", QStringLiteral("P >="), l.lblP, VbAlign::Right);
    for (VbLabel* op : {f.lblU, f.lblI, f.lblP}) {
        op->setCursor(operatorCursor());
        op->setMouseTracking(true);
    }
    auto criterionCombo = [&](const char* name, const Place& at) {
        auto* c = named(withFont(new VbComboBox(VbComboBox::Style::DropDownCombo, panel), sansSerif()), profile, name);
        place(c, at);
        c->setBackColor(edit);
        return c;
    };
    f.cboU = criterionCombo("cboU", l.cboU);
    f.cboI = criterionCombo("cboI", l.cboI);
    f.cboP = criterionCombo("cboP", l.cboP);
    auto unitLabel = [&](const char* name, const QString& caption, const Place& at) {
        auto* label = named(withFont(new VbLabel(panel), sansSerif()), profile, name);
        place(label, at);
        label->setAutoSize(true);
        label->setCaption(caption);
        return label;
    };
    f.Label8 = unitLabel("Label8", QStringLiteral("V"), l.Label8);
    f.Label9 = unitLabel("Label9", QStringLiteral("A"), l.Label9);
    f.Label10 = unitLabel("Label10", QStringLiteral("W"), l.Label10);
    f.Label6 = panelLabel("Label6", QStringLiteral("Gehäuse:"), l.Label6, VbAlign::Right);
    f.cboCase = named(withFont(new VbComboBox(VbComboBox::Style::DropDownList, panel), sansSerif()), profile, "cboCase");
    place(f.cboCase, l.cboCase);
    f.cboCase->setBackColor(QColor(255, 224, 192));
    f.Label7 = panelLabel("Label7", QStringLiteral("Abbildung:"), l.Label7, VbAlign::Right);
    f.lblAbb2 = named(withFont(new VbLabel(panel), sansSerif()), profile, "lblAbb2");
    place(f.lblAbb2, l.lblAbb2);
    f.lblAbb2->setBorderSingle(true);
    f.lblAbb2->setUseMnemonic(false);
    f.lblAbb2->setBackColor(QColor(255, 224, 192));
    f.lblAbb2->setCaption(QStringLiteral("NONE"));
    f.cmdAbb2 = named(new VbCommandButton(QString(), panel), profile, "cmdAbb2");
    place(f.cmdAbb2, l.cmdAbb2);
    f.cmdAbb2->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, f.cmdAbb2->width(), f.cmdAbb2->height()));
    hideAbsentFields();
}

void RecordPanel::hideAbsentFields()
{
    const DbProfile& profile = m_host.profile();
    PanelControls& f = m_c;
    // A program without a polarity field has neither its box, its options nor its criterion.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtPol, f.Label1, f.optNPN, f.optPNP})
        w->setVisible(profile.hasPolarity());
    // A program without a Darlington field has neither its box nor its criterion.
    f.cboDar->setVisible(profile.hasDarlington());
    f.chkDarl->setVisible(profile.hasDarlington());
    // Nor has a program without a current-gain field its box or criterion.
    f.txthfe->setVisible(profile.hasHfe());
    f.chkHFE->setVisible(profile.hasHfe());
    // Nor the power boxes and criterion a program without that field.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtP, f.lblP, f.cboP, f.Label10})
        w->setVisible(profile.column(QStringLiteral("P")) >= 0);
    // Nor a program without pictures its picture box, name, chooser and criterion; nor one
    // without a package or equivalent types their boxes and criterion.
    if (!profile.hasPictures())
        for (QWidget* w : std::initializer_list<QWidget*>{f.Picture1, f.lblAbb, f.cmdAbb, f.Label7, f.lblAbb2, f.cmdAbb2})
            w->hide();
    f.cboCase2->setVisible(profile.hasCase());
    f.cboCase->setVisible(profile.hasCase());
    f.txtRep->setVisible(profile.hasEquivalents());
}

void RecordPanel::buildPrintLabels(QWidget* holder)
{
    m_printLabels = holder;
    const DbProfile& profile = m_host.profile();
    const std::pair<VbLabel**, const char*> labels[] = {
        {&m_c.lblPrintPol, "lblPrintPol"},   {&m_c.lblPrintU, "lblPrintU"},     {&m_c.lblPrintI, "lblPrintI"},
        {&m_c.lblPrintP, "lblPrintP"},       {&m_c.lblPrintCase, "lblPrintCase"}, {&m_c.lblPrintPic, "lblPrintPic"},
        {&m_c.lblPrintHFE, "lblPrintHFE"}, {&m_c.lblPrintDarl, "lblPrintDarl"}};
    int left = 0;
    for (const auto& [label, name] : labels) {
        *label = named(withFont(new VbLabel(holder), sansSerif()), profile, name);
        placeTwips(*label, left, 0, 900, 255);
        (*label)->setBorderSingle(true);
        left += 960;
    }
}

void RecordPanel::buildFields()
{
    const DbProfile& p = m_host.profile();
    const PanelControls& f = m_c;
    auto number = [&](const QString& name, NumberField::Controls c, const std::vector<Series>& series, bool decimal,
                      const QString& unit) {
        // The value list after its "NONE".
        m_fields.push_back(std::make_unique<NumberField>(name, c, QString(), unit, valueList(series).mid(1), decimal));
    };
    for (const FieldColumn& column : p.fields) {
        const QString& n = column.name;
        if (n == QLatin1String("Pol")) {
            m_fields.push_back(std::make_unique<PolarityField>(
                n, PolarityField::Controls{f.txtPol, f.optNPN1, f.optPNP1, f.optNPN, f.optPNP, f.lblPrintPol}, p));
        } else if (n == QLatin1String("U")) {
            number(n, {f.txtU, f.cboU, f.lblU, f.lblPrintU}, p.voltageSeries, false, QStringLiteral("V"));
        } else if (n == QLatin1String("I")) {
            number(n, {f.txtI, f.cboI, f.lblI, f.lblPrintI}, p.currentSeries, true,
                   QString::fromUtf8(p.currentUnit));
        } else if (n == QLatin1String("P")) {
            number(n, {f.txtP, f.cboP, f.lblP, f.lblPrintP}, p.powerSeries, true, QStringLiteral("W"));
        } else if (n == QLatin1String("Hfe")) {
            m_fields.push_back(std::make_unique<CurrentGainField>(n, m_host, f.txthfe, f.chkHFE, f.lblPrintHFE));
        } else if (n == QLatin1String("Dar")) {
            m_fields.push_back(std::make_unique<DarlingtonField>(n, f.cboDar, f.chkDarl, f.lblPrintDarl));
        } else if (n == QLatin1String("Geh")) {
            m_fields.push_back(std::make_unique<PackageField>(n, p.caseList, f.cboCase2, f.cboCase, f.lblPrintCase));
        } else if (n == QLatin1String("Abb")) {
            m_fields.push_back(std::make_unique<PictureField>(n, m_host, m_c));
        } else if (n == QLatin1String("Vergleichstypen")) {
            m_fields.push_back(std::make_unique<TextField>(n, f.txtRep));
        } else if (n == QLatin1String("Menge")) {
            m_fields.push_back(std::make_unique<QuantityField>(n, f.txtMenge));
        }
        for (const dbprofile::CodeListField& spec : p.codeLists)
            if (spec.field == n)
                m_fields.push_back(makeCodeField(f, m_printLabels, m_layout, m_host, spec));
        for (const NumericField& spec : p.numericFields)
            if (spec.field == n)
                m_fields.push_back(std::make_unique<NumberField>(n, makeNumberControls(f, m_printLabels, m_layout, spec),
                                                                 spec.prefix, spec.unit, spec.values, spec.decimal));
    }
}

RecordPanel::~RecordPanel() = default;

RecordField* RecordPanel::field(const QString& name) const
{
    for (const auto& f : m_fields)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

void RecordPanel::setTypingLimit(int limit) { each(&RecordField::setTypingLimit, limit); }

void RecordPanel::fillLists() { each(&RecordField::fillLists); }

void RecordPanel::clear() { each(&RecordField::clear); }

void RecordPanel::show(const RecordListModel& records, int row)
{
    const DbProfile& p = m_host.profile();
    for (const auto& f : m_fields) {
        const int k = p.column(f->name());
        f->show(k < 0 ? QString() : records.field(row, k));
    }
}

void RecordPanel::setLocked(bool locked) { each(&RecordField::setLocked, locked); }

void RecordPanel::startNew() { each(&RecordField::startNew); }

void RecordPanel::store(RecordListModel& records, int row, bool quantityOnly, bool newRecord) const
{
    const DbProfile& p = m_host.profile();
    for (const auto& f : m_fields) {
        if (quantityOnly && f->name() != QLatin1String("Menge"))
            continue;
        const int k = p.column(f->name());
        if (k <= 0)
            continue;
        if (const std::optional<QString> text = f->storeText(newRecord))
            records.setSubItem(row, k, *text);
    }
}

void RecordPanel::post(bool keepOperators) { each(&RecordField::post, keepOperators); }

void RecordPanel::reset() { each(&RecordField::reset); }

dbdata::Criteria RecordPanel::criteria() const
{
    QStringList names;
    for (const FieldColumn& column : m_host.profile().fields)
        names << column.name;
    dbdata::Criteria c(names);
    // The text compares go before the number conversions, the current gain last.
    for (int order = 0; order <= 2; ++order)
        for (const auto& f : m_fields)
            if (f->criterionOrder() == order)
                f->addCriterion(c);
    return c;
}

void RecordPanel::setCriteriaEnabled(bool on) { each(&RecordField::setCriterionEnabled, on); }

void RecordPanel::keepForPrint() { each(&RecordField::keepForPrint); }

std::vector<VbLabel*> RecordPanel::operatorLabels() const
{
    std::vector<VbLabel*> labels;
    for (const auto& f : m_fields)
        if (VbLabel* l = f->operatorLabel())
            labels.push_back(l);
    return labels;
}

QString RecordPanel::shownText(const QString& name) const
{
    if (name == QLatin1String("Type"))
        return m_c.Frame1->caption();
    const RecordField* f = field(name);
    return f ? f->shownText() : QString();
}

QString RecordPanel::printCriterion(const QString& name) const
{
    const RecordField* f = field(name);
    return f ? f->printCriterion() : QString();
}

const dbprofile::PrintTexts& RecordPanel::printTexts(const QString& code) const
{
    return textsOrFirst(m_host.profile().printTexts, code);
}

QList<dbprofile::PrintLine> RecordPanel::hitListPrint(const QString& code, const QString& version,
                                                   const QStringList& hits, const QString& date) const
{
    auto kept = [this](const char* name) { return printCriterion(QString::fromLatin1(name)); };
    const dbprofile::SearchOptions options{kept("Pol"), kept("U"),   kept("I"),   kept("P"),
                                        kept("Geh"), kept("Abb"), kept("Hfe"), kept("Dar")};
    return dbprofile::hitListLines(printTexts(code), version, options, hits, date);
}

QList<dbprofile::PrintLine> RecordPanel::recordPrint(const QString& code, const QString& version, bool withPicture,
                                                  const QString& date) const
{
    auto shown = [this](const char* name) { return shownText(QString::fromLatin1(name)); };
    const dbprofile::RecordValues record{shown("Type"), shown("Pol"), shown("U"),   shown("I"),
                                      shown("P"),    shown("Geh"), shown("Abb"), shown("Hfe"),
                                      shown("Dar"),  shown("Vergleichstypen"), shown("Menge")};
    return dbprofile::recordLines(printTexts(code), version, record, withPicture, date);
}

DatasheetValues RecordPanel::datasheetValues() const
{
    const DbProfile& p = m_host.profile();
    const PanelControls& f = m_c;
    auto shown = [this](const char* name) { return shownText(QString::fromLatin1(name)); };
    DatasheetValues v;
    v.type = shown("Type");
    v.windowCaption = m_host.windowCaption();
    v.polarityLabel = f.Label1->caption();
    v.darlingtonLabel = f.chkDarl->text();
    v.withPolarity = p.hasPolarity();
    v.withDarlington = p.hasDarlington();
    v.withHfe = p.hasHfe();
    v.hfeLikeUnits = p.datasheetHfeLikeUnits;
    v.caseLabel = f.Label6->caption();
    v.pol = shown("Pol");
    v.dar = shown("Dar");
    v.u = shown("U");
    v.i = shown("I");
    v.p = shown("P");
    v.hfe = shown("Hfe");
    v.gehaeuse = shown("Geh");
    v.equivalents = shown("Vergleichstypen");
    return v;
}

QStringList RecordPanel::datasheet(const QString& code, const QString& picture, const QString& date) const
{
    return datasheetLines(datasheetValues(), code, picture, date);
}

} // namespace dbcore
