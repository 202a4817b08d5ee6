#pragma once
#include "dbprofile/datasheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace dbdata { class Criteria; }
namespace dbprofile { struct PrintLine; struct PrintTexts; }
namespace platform { class RecordListModel; class VbLabel; }

namespace dbcore {

class Form1;

// The key filter of a number box: digits and Backspace, with decimal also the decimal comma
// (a point typed becomes the comma); with enterPasses Enter goes on to the window's
// default button (a detail box), otherwise it is dropped (a criterion box).
void numberKey(int& keyAscii, bool decimal, bool enterPasses);

// One field of a record as the main window handles it, by its kind (number, code list,
// package, polarity, Darlington, current gain, picture, equivalents, quantity): the
// control that shows it in the detail area, its criterion in the parameter-search panel,
// the rule by which an edit stores it, and the texts the printouts take from it. The
// controls belong to the window; a field only drives them.
class RecordField {
public:
    explicit RecordField(QString name) : m_name(std::move(name)) {}
    virtual ~RecordField() = default;
    RecordField(const RecordField&) = delete;
    RecordField& operator=(const RecordField&) = delete;

    // The field's name in the record layout.
    const QString& name() const { return m_name; }

    virtual void clear() = 0;
    // Shows the text a record stores; a list-backed field remembers the choice it made.
    virtual void show(const QString& stored) = 0;
    // Display mode (locked, info background) or edit mode.
    virtual void setLocked(bool locked) = 0;
    // The value a new record starts with.
    virtual void startNew() {}
    // The text an edit store writes. A list-backed field whose control still holds the
    // choice the record view made gives nothing, so a stored text that no choice matches
    // stays as it is; for a new record every field gives its text.
    virtual std::optional<QString> storeText(bool newRecord) const = 0;
    // The text the detail area shows.
    virtual QString shownText() const = 0;

    // The typing limit of the field's drop-down boxes.
    virtual void setTypingLimit(int /*limit*/) {}
    // The fill of the criterion's value list at start.
    virtual void fillLists() {}
    // The shown value into the criterion (keepOperators: operator labels stay as they are).
    virtual void post(bool /*keepOperators*/) {}
    virtual void reset() {}
    virtual void addCriterion(dbdata::Criteria& /*criteria*/) const {}
    // Texts go before numbers, the current gain last.
    virtual int criterionOrder() const { return 0; }
    virtual void setCriterionEnabled(bool /*on*/) {}
    // The criterion as a parameter search starts with it, kept for the hit-list print.
    virtual void keepForPrint() {}
    virtual QString printCriterion() const { return QString(); }
    // The operator label of a numeric criterion; nullptr for other kinds.
    virtual platform::VbLabel* operatorLabel() const { return nullptr; }

private:
    QString m_name;
};

// The detail area and criteria panel of a main window: the program's fields by kind, in
// record-layout order, for the fields its profile has. The window calls it to show, clear,
// lock, store and search a record; the printouts and the datasheet take their lines from
// it. A record family whose printouts or datasheet differ derives its own panel.
class RecordPanel {
public:
    // Builds the fields of the form's profile; the controls of the profile's own numeric and
    // code-list fields are made here, under their designed names.
    explicit RecordPanel(Form1& form);
    virtual ~RecordPanel();
    RecordPanel(const RecordPanel&) = delete;
    RecordPanel& operator=(const RecordPanel&) = delete;

    // A field by its name in the record layout; nullptr when the program has none.
    RecordField* field(const QString& name) const;
    const std::vector<std::unique_ptr<RecordField>>& fields() const { return m_fields; }

    void setTypingLimit(int limit);
    void fillLists();
    void clear();
    void show(const platform::RecordListModel& records, int row);
    void setLocked(bool locked);
    void startNew();
    // Writes the fields into the record at row by the storing rules: every field, or only
    // the quantity. Values typed or pasted keep no TAB, CR or LF.
    void store(platform::RecordListModel& records, int row, bool quantityOnly, bool newRecord) const;

    void post(bool keepOperators);
    void reset();
    dbdata::Criteria criteria() const;
    void setCriteriaEnabled(bool on);
    void keepForPrint();
    std::vector<platform::VbLabel*> operatorLabels() const;

    // The text the detail area shows for a named field ("Type": the shown record's type).
    QString shownText(const QString& name) const;
    // A named field's criterion as the last parameter search kept it for the print.
    QString printCriterion(const QString& name) const;

    // The printouts and the datasheet of the shown record, for a language code (German
    // texts for any other code).
    virtual QList<dbprofile::PrintLine> recordPrint(const QString& code, const QString& version, bool withPicture,
                                                 const QString& date) const;
    virtual QList<dbprofile::PrintLine> hitListPrint(const QString& code, const QString& version,
                                                  const QStringList& hits, const QString& date) const;
    // The datasheet's HTML lines; picture is the file the picture line refers to.
    virtual QStringList datasheet(const QString& code, const QString& picture, const QString& date) const;

protected:
    Form1& form() const { return m_form; }
    const dbprofile::PrintTexts& printTexts(const QString& code) const;
    // What the transistor datasheet shows of the shown record.
    dbprofile::DatasheetValues datasheetValues() const;

private:
    // Calls a member of every field, in record-layout order.
    template <class... Params, class... Args>
    void each(void (RecordField::*member)(Params...), Args... args) const
    {
        for (const auto& f : m_fields)
            ((*f).*member)(args...);
    }

    Form1& m_form;
    std::vector<std::unique_ptr<RecordField>> m_fields;
};

} // namespace dbcore
