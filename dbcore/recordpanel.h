#pragma once
#include "appframe/declarationerror.h"
#include "dbcore/panelhost.h"
#include "dbcore/panellayout.h"
#include "dbcore/recordfield.h"
#include "dbprofile/datasheet.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dbdata { class Criteria; }
namespace dbprofile { struct DbProfile; struct PrintLine; struct PrintTexts; }
namespace platform {
class RecordListModel;
class VbFrame;
class VbLabel;
}

namespace dbcore {

// A family's declaration the record panel cannot build: a field of a column the record
// layout lacks, a column without a field, a control a field or the window needs that the
// declaration lacks or declares of another kind. The text names each fault.
class LayoutError : public appframe::DeclarationError {
public:
    using appframe::DeclarationError::DeclarationError;
};

// Refuses a family's window: a LayoutError whose text names the program's window and the
// fault. Every name a window is built by that it lacks is refused this way, when the window
// is built.
[[noreturn]] void refuseWindow(const dbprofile::DbProfile& profile, const QString& fault);

// The faults of a family's declaration for a profile that can be told before anything is
// built, one line each; empty for a sound declaration.
QStringList layoutFaults(const dbprofile::DbProfile& profile, const PanelLayout& layout);

// The detail area and criteria panel of a main window: the program's fields by kind, in
// record-layout order, for the fields its profile has. It builds the controls its family's
// layout declares, in the areas the window gives it, in the window's tab order: the detail
// area, the record picture, the criteria, the print labels, and last the controls of the
// profile's own fields. The window calls it to show, clear, lock, store and search a record;
// the printouts and the datasheet take their lines from it. A record family whose layout,
// printouts or datasheet differ derives its own panel. A declaration with faults is refused
// with a LayoutError before any control is built.
class RecordPanel {
public:
    // A panel with the transistor layout.
    explicit RecordPanel(PanelHost& host);
    RecordPanel(PanelHost& host, PanelLayout layout);
    virtual ~RecordPanel();
    RecordPanel(const RecordPanel&) = delete;
    RecordPanel& operator=(const RecordPanel&) = delete;

    const PanelLayout& layout() const { return m_layout; }
    // The window's own controls of the record area.
    const PanelControls& controls() const { return m_c; }

    // The detail area (Frame1) with its boxes, strips and edit buttons, in the window's client.
    void buildDetailArea(QWidget* client);
    // The record picture, in the window's client.
    void buildRecordPicture(QWidget* client);
    // The criteria in the parameter-search panel (Frame2), before its hit list and buttons.
    void buildCriteria(platform::VbFrame* panel);
    // The hidden labels that keep the criteria for the hit-list print.
    void buildPrintLabels(QWidget* holder);
    // The controls Tab reaches last (the profile's own fields') and every field of the
    // record; after the window has built its own controls.
    void buildFields();

    // A field by its name in the record layout; nullptr when the program has none.
    RecordField* field(const QString& name) const;
    // The field that has a role, and its declaration; nullptr when the family has none.
    RecordField* field(FieldRole role) const;
    const FieldDecl* declared(FieldRole role) const;
    // The field's declaration of the kind; the first of them, nullptr for none.
    const FieldDecl* declared(FieldKind kind) const;
    // The caption of a field's criterion as the window shows it (the label its declaration
    // names); empty when it names none.
    QString criterionCaption(const QString& name) const;
    // The separators the window etches into its criteria panel.
    const std::vector<Separator>& separators() const { return m_layout.separators; }
    const std::vector<std::unique_ptr<RecordField>>& fields() const { return m_fields; }
    // The first field of a kind (fieldkinds.h); nullptr when the family has none.
    template <class Kind>
    Kind* fieldOf() const
    {
        for (const auto& f : m_fields)
            if (auto* k = dynamic_cast<Kind*>(f.get()))
                return k;
        return nullptr;
    }

    void setTypingLimit(int limit);
    void fillLists();
    void clear();
    // Shows no record: the detail area's caption, the new record's type and every field
    // emptied.
    void clearShown();
    void show(const platform::RecordListModel& records, int row);
    void setLocked(bool locked);
    void startNew();
    // The window's texts changed language: the fields speak in the new one.
    void languageChanged();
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
    // The datasheet's HTML lines; picture is the file the picture line refers to (empty: no
    // picture line).
    virtual QStringList datasheet(const QString& code, const QString& picture, const QString& date) const;

protected:
    PanelHost& host() const { return m_host; }
    const dbprofile::PrintTexts& printTexts(const QString& code) const;
    // The text the field of a role shows, or (kept) its criterion as the last search kept
    // it; empty when the family has no such field.
    QString roleText(FieldRole role, bool kept) const;
    // A built control by its designed name and class; nullptr for none.
    template <class T>
    T* built(const QString& name) const
    {
        for (QWidget* w : m_built)
            if (w->objectName() == name)
                return qobject_cast<T*>(w);
        return nullptr;
    }
    // A built control a family's own panel works with, by its designed name and class,
    // taken once the fields are built; a name the declaration lacks refuses the window.
    template <class T>
    T* take(const QString& name) const
    {
        T* control = built<T>(name);
        if (!control)
            refuseWindow(m_host.profile(),
                         QStringLiteral("it has no %1 named %2").arg(QLatin1String(T::staticMetaObject.className()), name));
        return control;
    }
    // Runs once every field is built: a family's own panel takes its controls here.
    virtual void fieldsBuilt() {}
    // What the transistor datasheet shows of the shown record.
    dbprofile::DatasheetValues datasheetValues() const;

private:
    // Builds the declared controls of an area into parent: those Tab reaches last, or the
    // others; with onlyFrame true only the detail frame, with false all but it.
    void buildArea(QWidget* parent, Area area, std::optional<bool> onlyFrame = std::nullopt);
    // The field of a declaration, on its built controls.
    std::unique_ptr<RecordField> makeField(const FieldDecl& d);
    // A built control a declaration names, of its class; a LayoutError when there is none.
    template <class T>
    T* need(const FieldDecl& d, const QString& name) const;
    // The controls of the program's own fields, which Tab reaches after the window's.
    void buildLastControls();
    // Finds the window's own controls once all are built.
    void bindControls();
    // Calls a member of every field, in record-layout order.
    template <class... Params, class... Args>
    void each(void (RecordField::*member)(Params...), Args... args) const
    {
        for (const auto& f : m_fields)
            ((*f).*member)(args...);
    }

    PanelHost& m_host;
    PanelLayout m_layout;
    PanelControls m_c;
    QWidget* m_client = nullptr;
    platform::VbFrame* m_criteriaPanel = nullptr;
    QWidget* m_printLabels = nullptr;
    std::vector<QWidget*> m_built;
    std::vector<std::unique_ptr<RecordField>> m_fields;
    std::vector<const FieldDecl*> m_fieldDecls;   // beside m_fields
    // The control that captions each field's criterion (a label or a check box); nullptr
    // for none. Beside m_fields.
    std::vector<QWidget*> m_captions;
};

} // namespace dbcore
