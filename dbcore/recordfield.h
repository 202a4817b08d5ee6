#pragma once
// One field of a record as the record panel drives it.
#include <QString>

#include <optional>
#include <utility>

namespace dbdata { class Criteria; }
namespace platform { class VbLabel; }

namespace dbcore {

// The key filter of a number box: digits and Backspace, with decimal also the decimal comma
// (a point typed becomes the comma); with enterPasses Enter goes on to the window's
// default button (a detail box), otherwise it is dropped (a criterion box).
void numberKey(int& keyAscii, bool decimal, bool enterPasses);

// One field of a record as the main window handles it, by its kind (number, code list,
// package, polarity, Darlington, current gain, picture, equivalents, quantity): the
// control that shows it in the detail area, its criterion in the parameter-search panel,
// the rule by which an edit stores it, and the texts the printouts take from it. The
// record panel builds the controls and owns the field; the field drives its controls.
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

    // The window's texts changed language.
    virtual void languageChanged() {}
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

} // namespace dbcore
