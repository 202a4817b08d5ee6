#pragma once
// The kinds of record field a record panel drives: each shows, locks, stores and searches
// the controls the panel built for it.
#include "dbcore/recordfield.h"
#include "dbcore/diagramtexts.h"
#include "dbcore/panelhost.h"

#include "dbdata/criteria.h"
#include "dbdata/hfe.h"
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/recordlist.h"

#include <QFileInfo>

#include <optional>

namespace dbcore {

using platform::VbCheckBox;
using platform::VbComboBox;
using platform::VbLabel;
using platform::VbOptionButton;
using platform::VbTextBox;

// "NONE" for an empty text, else the text.
QString orNone(const QString& text);
// Locks a detail box (text box or drop-down) with the info background, or opens it for
// editing with the edit background.
void lockBox(QWidget* box, bool locked);
// The entry of a drop-down list that equals a text exactly, letter case included; -1 for none.
int exactIndex(const VbComboBox* box, const QString& text);

// A text typed into a detail box: equivalent types, the stock quantity, the current gain.
class TextField : public RecordField {
public:
    TextField(const QString& name, VbTextBox* box) : RecordField(name), m_box(box) {}
    VbTextBox* box() const { return m_box; }
    // Typed spaces are dropped (the equivalent types, separated by commas).
    void dropSpaces()
    {
        m_box->keyPress = [](int& k) {
            if (k == ' ')
                k = 0;
        };
    }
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

// The current gain: typed as text, searched by the window's current-gain criterion.
class CurrentGainField : public TextField {
public:
    CurrentGainField(const QString& name, const PanelHost& host, VbTextBox* box, VbCheckBox* check, VbLabel* print)
        : TextField(name, box), m_host(host), m_check(check), m_print(print)
    {
        m_box->keyPress = [](int& k) { dbdata::filterHfeRecordKey(k); };
    }
    VbCheckBox* check() const { return m_check; }
    void addCriterion(dbdata::Criteria& c) const override
    {
        if (m_check->value() == 0)
            return;
        // Without a criterion nothing matches.
        c.addCurrentGain(name(), m_host.gainCriterion());
    }
    int criterionOrder() const override { return 2; }
    void setCriterionEnabled(bool on) override { m_check->setEnabled(on); }
    void keepForPrint() override
    {
        const std::optional<dbdata::HfeCriterion> criterion = m_host.gainCriterion();
        m_print->setCaption(m_check->value() != 0 && criterion ? criterion->text : dbdata::noCriterion());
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
    CodeField(const QString& name, QStringList codes, int newRecordIndex, VbComboBox* detail, VbComboBox* criterion,
              VbLabel* print)
        : ListedField(name, detail, criterion, print), m_codes(std::move(codes)), m_newRecordIndex(newRecordIndex)
    {
    }
    void fillLists() override
    {
        for (const QString& code : m_codes)
            m_detail->AddItem(code);
        m_detail->setListIndex(-1);
        m_criterion->AddItem(dbdata::noCriterion());
        for (const QString& code : m_codes)
            m_criterion->AddItem(code);
        m_criterion->setListIndex(0);
    }
    void startNew() override { m_detail->setListIndex(m_newRecordIndex); }

private:
    QStringList m_codes;
    int m_newRecordIndex;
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
    PolarityField(const QString& name, const Controls& c, const dbprofile::DbProfile& profile)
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
    const dbprofile::DbProfile& m_profile;
    bool m_shownFirst = true;
};

// The record's picture: its file name beside the picture box, the placeholder when it has
// none; a chooser while editing, a picture criterion beside the panel.
class PictureField : public RecordField {
public:
    struct Controls {
        VbLabel* lblAbb;               // the picture's name
        platform::VbCommandButton* cmdAbb;   // its chooser
        platform::VbPicture* Picture1;  // the record picture
        VbLabel* lblAbb2;              // the picture criterion
        platform::VbCommandButton* cmdAbb2;  // its chooser
        VbLabel* lblPrintPic;
    };
    PictureField(const QString& name, PanelHost& host, const Controls& c) : RecordField(name), m_host(host), m_c(c) {}
    const Controls& controls() const { return m_c; }
    void clear() override
    {
        m_c.lblAbb->setCaption(QString());
        m_c.Picture1->clear();
        describe(QString());
    }
    void show(const QString& stored) override
    {
        m_c.lblAbb->setCaption(stored);
        const QString picture = m_host.picturePath(stored);
        const bool shown = !picture.isEmpty() && !stored.isEmpty() && m_c.Picture1->loadPicture(picture);
        if (!shown)
            m_c.Picture1->loadPicture(m_host.picturePath(m_host.profile().placeholder));
        describe(shown ? stored : QString());
    }
    void languageChanged() override { describe(m_described); }
    // Shows a picture file in the record picture (the chooser's preview).
    void preview(const QString& path)
    {
        if (m_c.Picture1->loadPicture(path))
            describe(QFileInfo(path).completeBaseName());
    }
    void setLocked(bool locked) override
    {
        m_c.lblAbb->setBackColor(platform::vbColor(locked ? platform::kInfoBackground : platform::kEditBackground));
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
        describe(QString());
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
    // The record picture tells a listener what the diagram it shows holds.
    void describe(const QString& picture)
    {
        m_described = picture;
        m_c.Picture1->setAccessibleDescription(diagramDescription(picture, m_host.langCode()));
    }
    QString m_described;   // the picture whose diagram the record picture shows
    PanelHost& m_host;
    Controls m_c;
};

} // namespace dbcore
