#pragma once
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
class VbCheckBox;
class VbComboBox;
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbOptionButton;
class VbPicture;
class VbScrollBar;
class VbTextBox;
}

namespace dbcore {

class FormHFE;

// What a record panel needs of the main window it serves.
class PanelHost {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The file of a picture name in the picture folder; empty for a name that could lead
    // outside it.
    virtual QString picturePath(const QString& name) const = 0;
    // The loaded current-gain dialog, which holds the current-gain criterion; nullptr for none.
    virtual FormHFE* hfeDialog() const = 0;
    // The window title as shown.
    virtual QString windowCaption() const = 0;
    // A control of the window by its designed name; nullptr for none.
    virtual QObject* control(const QString& name) = 0;

protected:
    ~PanelHost() = default;
};

// A control's place in its container, in twips. A width or height of 0 keeps the
// control's own size (an auto-sized label).
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a family's window puts its areas and the controls in them, in twips: the detail
// area with the shown record, the type search, the criteria panel with its hit list, and
// the search progress label. Each control is built at its place here. Members carry the
// controls' shared design names; own holds the places of the profile's own fields'
// controls (code lists, further numbers) by their designed names.
struct PanelLayout {
    Place Frame1, Image1, txtPol, txtU, txtI, txtP, txthfe, cboCase2, optNPN1, optPNP1, Label2, txtType, Image2;
    Place txtRep, cboDar, lblAbb, cmdAbb, txtMenge, VScroll1, cmdSafe, cmdOK, cmdOKNew, cmdCancel;
    Place Frame3, txtSuch, cmdUp, cmdDown, cmdSearch;
    Place Picture1, Frame2, Label1, optNPN, optPNP, chkHFE, chkDarl, lblU, lblI, lblP, cboU, cboI, cboP;
    Place Label8, Label9, Label10, Label6, cboCase, Label7, lblAbb2, cmdAbb2;
    Place chk100, List1, lblCount, cmdPost, cmdReset, cmdPSuch, lblAVI;
    std::vector<std::pair<QString, Place>> own;

    // The place of one of the profile's own controls; a missing one is a fault of the layout.
    Place ownPlace(const QString& name) const;
};

// The name a program's design gives a control of the shared design (its own name, or empty
// for a control it leaves unnamed).
QString designedName(const dbprofile::DbProfile& profile, const QString& shared);

// The transistor window: six boxes in the detail area's first row (polarity, voltage,
// current, power, current gain, package), equivalent types, Darlington, picture and stock
// in its second. Without a Darlington field the equivalent types take its width; without
// a current-gain field the package box takes its place.
PanelLayout transistorLayout(const dbprofile::DbProfile& profile);

// The window whose detail rows stand indented under their strips: four boxes in the first
// row (the family places them), the equivalent types, picture name and quantity in the
// second. The thyristor and optocoupler windows.
PanelLayout indentedRowsLayout(const dbprofile::DbProfile& profile);

// The controls a record panel builds, under their designed names: the detail area with its
// boxes and edit buttons, the record picture, the criteria, and the hidden labels that
// keep the criteria of the last parameter search for the hit-list print.
struct PanelControls {
    platform::VbFrame* Frame1 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbTextBox* txtPol = nullptr;
    platform::VbTextBox* txtU = nullptr;
    platform::VbTextBox* txtI = nullptr;
    platform::VbTextBox* txtP = nullptr;
    platform::VbTextBox* txthfe = nullptr;
    platform::VbComboBox* cboCase2 = nullptr;
    platform::VbOptionButton* optNPN1 = nullptr;
    platform::VbOptionButton* optPNP1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbPicture* Image2 = nullptr;
    platform::VbTextBox* txtRep = nullptr;
    platform::VbComboBox* cboDar = nullptr;
    platform::VbLabel* lblAbb = nullptr;
    platform::VbCommandButton* cmdAbb = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOKNew = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

    platform::VbPicture* Picture1 = nullptr;

    platform::VbLabel* Label1 = nullptr;
    platform::VbOptionButton* optNPN = nullptr;
    platform::VbOptionButton* optPNP = nullptr;
    platform::VbCheckBox* chkHFE = nullptr;
    platform::VbCheckBox* chkDarl = nullptr;
    platform::VbLabel* lblU = nullptr;
    platform::VbLabel* lblI = nullptr;
    platform::VbLabel* lblP = nullptr;
    platform::VbComboBox* cboU = nullptr;
    platform::VbComboBox* cboI = nullptr;
    platform::VbComboBox* cboP = nullptr;
    platform::VbLabel* Label8 = nullptr;
    platform::VbLabel* Label9 = nullptr;
    platform::VbLabel* Label10 = nullptr;
    platform::VbLabel* Label6 = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbLabel* Label7 = nullptr;
    platform::VbLabel* lblAbb2 = nullptr;
    platform::VbCommandButton* cmdAbb2 = nullptr;

    platform::VbLabel* lblPrintPol = nullptr;
    platform::VbLabel* lblPrintU = nullptr;
    platform::VbLabel* lblPrintI = nullptr;
    platform::VbLabel* lblPrintP = nullptr;
    platform::VbLabel* lblPrintCase = nullptr;
    platform::VbLabel* lblPrintPic = nullptr;
    platform::VbLabel* lblPrintHFE = nullptr;
    platform::VbLabel* lblPrintDarl = nullptr;
};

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
// record-layout order, for the fields its profile has. It builds their controls at the
// places of its family's layout, in the areas the window gives it, in the window's tab
// order: the detail area, the record picture, the criteria, the print labels, and last the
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
    // The criteria in the parameter-search panel (Frame2), before its hit list and buttons;
    // the boxes and criteria of fields the program does not have are hidden.
    void buildCriteria(platform::VbFrame* panel);
    // The hidden labels that keep the criteria for the hit-list print.
    void buildPrintLabels(QWidget* holder);
    // The controls of the profile's own fields and every field of the record; after the
    // window has named its controls.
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
    void hideAbsentFields();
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
    QWidget* m_printLabels = nullptr;
    std::vector<std::unique_ptr<RecordField>> m_fields;
};

} // namespace dbcore
