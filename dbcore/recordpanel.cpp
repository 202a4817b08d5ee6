// The record fields by kind and the panel that holds a program's fields.
#include "dbcore/recordpanel.h"

#include "dbprofile/artwork.h"
#include "dbprofile/datasheet.h"
#include "dbcore/form1.h"
#include "dbcore/formhfe.h"
#include "dbprofile/langtable.h"
#include "dbdata/criteria.h"
#include "dbprofile/printlayout.h"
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
    CurrentGainField(const QString& name, const Form1& form, VbTextBox* box, VbCheckBox* check, VbLabel* print)
        : TextField(name, box), m_form(form), m_check(check), m_print(print)
    {
    }
    void addCriterion(dbdata::Criteria& c) const override
    {
        if (m_check->value() == 0)
            return;
        // Without a loaded dialog there is no criterion, and nothing matches.
        const FormHFE* dialog = m_form.hfeDialog();
        c.addCurrentGain(name(), dialog ? std::optional(dialog->criterion()) : std::nullopt);
    }
    int criterionOrder() const override { return 2; }
    void setCriterionEnabled(bool on) override { m_check->setEnabled(on); }
    void keepForPrint() override
    {
        const FormHFE* dialog = m_form.hfeDialog();
        m_print->setCaption(m_check->value() != 0 && dialog ? dialog->txtHFE->text() : dbdata::noCriterion());
    }
    QString printCriterion() const override { return m_print->caption(); }

private:
    const Form1& m_form;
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
    PictureField(const QString& name, Form1& form) : RecordField(name), m_form(form) {}
    void clear() override
    {
        m_form.lblAbb->setCaption(QString());
        m_form.Picture1->clear();
    }
    void show(const QString& stored) override
    {
        m_form.lblAbb->setCaption(stored);
        const QString picture = m_form.picturePath(stored);
        if (picture.isEmpty() || stored.isEmpty() || !m_form.Picture1->loadPicture(picture))
            m_form.Picture1->loadPicture(m_form.picturePath(m_form.profile().placeholder));
    }
    void setLocked(bool locked) override
    {
        m_form.lblAbb->setBackColor(vbColor(locked ? kInfoBackground : kEditBackground));
        m_form.lblAbb->QLabel::setAlignment(locked ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        m_form.cmdAbb->setVisible(!locked);
        if (!locked)
            m_form.cmdAbb->raise();
    }
    void startNew() override
    {
        const QString placeholder = m_form.profile().placeholder;
        m_form.lblAbb->setCaption(placeholder);
        const QString path = m_form.picturePath(placeholder);
        if (!path.isEmpty())
            m_form.Picture1->loadPicture(path);
    }
    std::optional<QString> storeText(bool) const override
    {
        const QString name = m_form.lblAbb->caption();
        return name.isEmpty() ? m_form.profile().placeholder : name;
    }
    QString shownText() const override { return m_form.lblAbb->caption(); }
    void post(bool) override { m_form.lblAbb2->setCaption(orNone(m_form.lblAbb->caption())); }
    void reset() override { m_form.lblAbb2->setCaption(dbdata::noCriterion()); }
    void addCriterion(dbdata::Criteria& c) const override { c.addText(name(), m_form.lblAbb2->caption()); }
    void setCriterionEnabled(bool on) override
    {
        m_form.lblAbb2->setEnabled(on);
        m_form.cmdAbb2->setEnabled(on);
    }
    void keepForPrint() override { m_form.lblPrintPic->setCaption(m_form.lblAbb2->caption()); }
    QString printCriterion() const override { return m_form.lblPrintPic->caption(); }

private:
    Form1& m_form;
};

// The controls of a numeric field beyond voltage, current and power, under the names its
// profile gives; the profile places them.
NumberField::Controls makeNumberControls(Form1& f, const NumericField& spec)
{
    NumberField::Controls c{};
    c.detail = new VbTextBox(f.Frame1);
    c.detail->setFont(sansSerif(8.25, true));
    c.detail->setObjectName(spec.detailControl);
    c.detail->setTypingLimit(6);
    c.detail->setLocked(true);
    c.detail->setBackColor(vbColor(kInfoBackground));
    c.detail->setAlignment(VbAlign::Center);
    c.criterion = new VbComboBox(VbComboBox::Style::DropDownCombo, f.Frame2);
    c.criterion->setFont(sansSerif());
    c.criterion->setObjectName(spec.criterionControl);
    c.criterion->setBackColor(vbColor(kEditBackground));
    c.op = new VbLabel(f.Frame2);
    c.op->setFont(sansSerif());
    c.op->setObjectName(spec.operatorLabel);
    c.op->setCaption(dbdata::operatorCaption(spec.prefix, dbdata::NumericOp::AtLeast));
    c.op->setAlignment(VbAlign::Right);
    c.op->setTransparent(true);
    c.op->setCursor(QCursor(QPixmap::fromImage(artwork::operatorPointer()), 0, 0));
    c.op->setMouseTracking(true);
    auto* unit = new VbLabel(f.Frame2);
    unit->setFont(sansSerif());
    unit->setObjectName(spec.unitLabel);
    unit->setAutoSize(true);
    unit->setCaption(spec.unit);
    c.print = new VbLabel(f.Picture2);
    c.print->setFont(sansSerif());
    c.print->setObjectName(spec.printLabel);
    c.print->setBorderSingle(true);
    c.print->hide();
    return c;
}

// The boxes of a code-list field: the detail drop-down, the criterion drop-down and the
// hidden label that keeps the criterion for the print.
std::unique_ptr<CodeField> makeCodeField(Form1& f, const dbprofile::CodeListField& spec)
{
    auto* detail = new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1);
    detail->setFont(sansSerif(8.25, true));
    detail->setObjectName(spec.detailBox);
    placeTwips(detail, 120, 1080, 1575, 315);
    detail->setLocked(true);
    detail->setBackColor(vbColor(kInfoBackground));
    auto* criterion = new VbComboBox(VbComboBox::Style::DropDownList, f.Frame2);
    criterion->setFont(sansSerif());
    criterion->setObjectName(spec.criterionBox);
    placeTwips(criterion, 960, 360, 855, 315);
    criterion->setBackColor(QColor(255, 224, 192));
    auto* print = new VbLabel(f.Picture2);
    print->setFont(sansSerif());
    print->setObjectName(spec.printLabel);
    placeTwips(print, 0, 300, 900, 255);
    print->setBorderSingle(true);
    // The criterion's label stands above its box.
    if (auto* label = qobject_cast<VbLabel*>(f.control(spec.criterionLabel))) {
        label->setAlignment(VbAlign::Left);
        label->show();
    }
    return std::make_unique<CodeField>(spec, detail, criterion, print);
}

} // namespace

RecordPanel::RecordPanel(Form1& f) : m_form(f)
{
    const DbProfile& p = f.profile();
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
            m_fields.push_back(std::make_unique<CurrentGainField>(n, f, f.txthfe, f.chkHFE, f.lblPrintHFE));
        } else if (n == QLatin1String("Dar")) {
            m_fields.push_back(std::make_unique<DarlingtonField>(n, f.cboDar, f.chkDarl, f.lblPrintDarl));
        } else if (n == QLatin1String("Geh")) {
            m_fields.push_back(std::make_unique<PackageField>(n, p.caseList, f.cboCase2, f.cboCase, f.lblPrintCase));
        } else if (n == QLatin1String("Abb")) {
            m_fields.push_back(std::make_unique<PictureField>(n, f));
        } else if (n == QLatin1String("Vergleichstypen")) {
            m_fields.push_back(std::make_unique<TextField>(n, f.txtRep));
        } else if (n == QLatin1String("Menge")) {
            m_fields.push_back(std::make_unique<QuantityField>(n, f.txtMenge));
        }
        for (const dbprofile::CodeListField& spec : p.codeLists)
            if (spec.field == n)
                m_fields.push_back(makeCodeField(f, spec));
        for (const NumericField& spec : p.numericFields)
            if (spec.field == n)
                m_fields.push_back(std::make_unique<NumberField>(n, makeNumberControls(f, spec), spec.prefix, spec.unit,
                                                                 spec.values, spec.decimal));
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
    const DbProfile& p = m_form.profile();
    for (const auto& f : m_fields) {
        const int k = p.column(f->name());
        f->show(k < 0 ? QString() : records.field(row, k));
    }
}

void RecordPanel::setLocked(bool locked) { each(&RecordField::setLocked, locked); }

void RecordPanel::startNew() { each(&RecordField::startNew); }

void RecordPanel::store(RecordListModel& records, int row, bool quantityOnly, bool newRecord) const
{
    const DbProfile& p = m_form.profile();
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
    for (const FieldColumn& column : m_form.profile().fields)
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
        return m_form.Frame1->caption();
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
    return textsOrFirst(m_form.profile().printTexts, code);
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
    const DbProfile& p = m_form.profile();
    Form1& f = m_form;
    auto shown = [this](const char* name) { return shownText(QString::fromLatin1(name)); };
    DatasheetValues v;
    v.type = shown("Type");
    v.windowCaption = f.windowTitle();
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
