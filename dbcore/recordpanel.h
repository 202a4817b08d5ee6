#pragma once
#include "dbcore/panelhost.h"
#include "dbcore/panellayout.h"
#include "dbcore/recordfield.h"
#include "dbprofile/datasheet.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace dbdata { class Criteria; }
namespace dbprofile { struct DbProfile; struct PrintLine; struct PrintTexts; }
namespace platform {
class RecordListModel;
class VbFrame;
class VbLabel;
}

namespace dbcore {

// The detail area and criteria panel of a main window: the program's fields by kind, in
// record-layout order, for the fields its profile has. It builds the controls its family's
// layout declares, in the areas the window gives it, in the window's tab order: the detail
// area, the record picture, the criteria, the print labels, and last the controls of the
// profile's own fields. The window calls it to show, clear, lock, store and search a record;
// the printouts and the datasheet take their lines from it. A record family whose layout,
// printouts or datasheet differ derives its own panel.
class RecordPanel {
public:
    // A panel with the transistor layout.
    explicit RecordPanel(PanelHost& host);
    RecordPanel(PanelHost& host, PanelLayout layout);
    virtual ~RecordPanel();
    RecordPanel(const RecordPanel&) = delete;
    RecordPanel& operator=(const RecordPanel&) = delete;

    const PanelLayout& layout() const { return m_layout; }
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
    PanelHost& host() const { return m_host; }
    const dbprofile::PrintTexts& printTexts(const QString& code) const;
    // What the transistor datasheet shows of the shown record.
    dbprofile::DatasheetValues datasheetValues() const;

private:
    // Builds the declared controls of the kinds in(kind) into parent: those Tab reaches
    // last, or the others.
    void buildArea(QWidget* parent, bool (*in)(ControlKind), bool last);
    // The controls of the program's own fields, which Tab reaches after the window's.
    void buildLastControls();
    // Finds the controls the window and the shared field kinds reach, once all are built.
    void bindControls();
    // A built control by its designed name; nullptr for none.
    template <class T>
    T* built(const QString& name) const;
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
    platform::VbFrame* m_criteriaPanel = nullptr;
    QWidget* m_printLabels = nullptr;
    std::vector<QWidget*> m_built;
    std::vector<std::unique_ptr<RecordField>> m_fields;
};

} // namespace dbcore
