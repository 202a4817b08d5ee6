// The panel that builds a program's record controls and drives its fields.
#include "dbcore/recordpanel.h"

#include "dbcore/fieldkinds.h"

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
#include <type_traits>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

// Puts a control at its place; a place without a size only moves it.
void place(QWidget* w, const Place& p)
{
    // Both sizes must be positive: a place of 300 by 0 also only moves the control.
    if (p.width > 0 && p.height > 0)
        placeTwips(w, p.left, p.top, p.width, p.height);
    else
        w->move(twipsToPx(p.left), twipsToPx(p.top));
}

// Returns the control with its own type, so that it can be created, given its font and stored in
// one expression.
template <class T>
T* withFont(T* w, const QFont& f)
{
    w->setFont(f);
    return w;
}

QCursor operatorCursor() { return QCursor(QPixmap::fromImage(artwork::operatorPointer()), 0, 0); }

// A control of the record area as its declaration and kind say, in its container.
QWidget* buildControl(const ControlDecl& d, QWidget* parent, const DbProfile& profile)
{
    using K = ControlKind;
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);
    const QColor chosen(255, 224, 192);
    auto label = [&](VbAlign align) {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        l->setCaption(d.caption);
        l->setAlignment(align);
        l->setTransparent(true);
        return l;
    };
    // One flag picks the word, the side of its text and the start state. With secondAtStart false
    // the first button starts checked and the second unchecked, so one button of a pair is on at
    // the start.
    auto option = [&](bool second) {
        auto* o = withFont(new VbOptionButton(second ? profile.polarity.second : profile.polarity.first, parent), sansSerif());
        o->setTextLeft(second);
        o->setChecked(second == profile.polarity.secondAtStart);
        return o;
    };
    auto combo = [&](VbComboBox::Style style, const QFont& font, const QColor& back) {
        auto* c = withFont(new VbComboBox(style, parent), font);
        c->setBackColor(back);
        return c;
    };
    // The button is placed before its picture is made, because the picture is drawn for the
    // button's width and height. The common place() after the switch then sets the same place
    // again.
    auto arrow = [&](VbCommandButton* b) {
        place(b, d.at);
        b->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, b->width(), b->height()));
        return b;
    };
    // A new ControlKind needs a case that sets w: the lines after the switch use it without a
    // test.
    QWidget* w = nullptr;
    switch (d.kind) {
    case K::DetailFrame: {
        auto* f = new VbFrame(parent);
        f->setCaptionFont(sansSerif(24, true));
        f->setCaptionColor(QColor(255, 0, 0));
        f->setUseMnemonic(false);   // it shows the record's type
        w = f;
        break;
    }
    case K::RecordPicture: {
        auto* p = new VbPicture(parent);
        p->setBorder(true);
        // StrongFocus lets the picture take the keyboard by Tab as well as by a click.
        p->setFocusPolicy(Qt::StrongFocus);
        w = p;
        break;
    }
    case K::Strip: w = new VbPicture(parent); break;
    case K::ValueBox:
    case K::TextBox: {
        auto* t = withFont(new VbTextBox(parent), sansSerif(8.25, true));
        t->setTypingLimit(d.limit);
        // The box starts in display mode; setLocked(false) of the panel opens it for editing
        // through its field.
        t->setLocked(true);
        t->setBackColor(info);
        t->setAlignment(d.kind == K::ValueBox ? VbAlign::Center : VbAlign::Left);
        w = t;
        break;
    }
    case K::ValueList: {
        auto* c = combo(VbComboBox::Style::DropDownList, sansSerif(8.25, true), info);
        c->setLocked(true);
        w = c;
        break;
    }
    case K::ShownFirstWord:
    case K::ShownSecondWord:
        w = option(d.kind == K::ShownSecondWord);
        w->hide();
        break;
    case K::TypeLabel: {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        l->setAutoSize(true);
        l->setCaption(d.caption);
        l->hide();
        w = l;
        break;
    }
    case K::TypeBox: {
        auto* t = withFont(new VbTextBox(parent), sansSerif(8.25, true));
        t->setTypingLimit(d.limit);
        t->setBackColor(edit);
        t->setAlignment(VbAlign::Left);
        t->hide();
        w = t;
        break;
    }
    case K::PictureName: {
        auto* l = withFont(new VbLabel(parent), sansSerif(8.25, true));
        l->setBorderSingle(true);
        l->setBackColor(info);
        l->setAlignment(VbAlign::Center);
        // Calls QLabel's own version directly, past the one of VbLabel that takes a VbAlign.
        // Qt::AlignCenter centres the name vertically as well as horizontally.
        l->QLabel::setAlignment(Qt::AlignCenter);
        l->setUseMnemonic(false);   // a picture name from the record
        w = l;
        break;
    }
    case K::PictureChooser:
        w = arrow(withFont(new VbCommandButton(QString(), parent), sansSerif()));
        w->hide();
        break;
    case K::QuantityScroll: w = new VbScrollBar(parent); break;
    case K::StoreButton: {
        auto* b = withFont(new VbCommandButton(QString(), parent), sansSerif());
        // The disk picture is the one of the 315-twip button, whatever size the layout gives it.
        const int disk = twipsToPx(315);
        b->setPicture(artwork::buttonPicture(artwork::ButtonPicture::FloppyDisk, disk, disk));
        w = b;
        break;
    }
    case K::EditButton:
    case K::NewRecordButton:
        w = withFont(new VbCommandButton(d.caption, parent), sansSerif());
        // Starts disabled; RecordEditor::txtType_Change enables it once a type is entered, or
        // without one when the profile has newRecordOkAlwaysEnabled.
        if (d.kind == K::NewRecordButton)
            w->setEnabled(false);
        w->hide();
        break;
    case K::CriterionCaption: w = label(VbAlign::Left); break;
    case K::CriterionLabel: w = label(VbAlign::Right); break;
    case K::CriterionFirstWord:
    case K::CriterionSecondWord: w = option(d.kind == K::CriterionSecondWord); break;
    case K::CriterionCheck: w = withFont(new VbCheckBox(d.caption, parent), sansSerif()); break;
    case K::OperatorLabel:
        w = label(VbAlign::Right);
        static_cast<VbLabel*>(w)->setKeyboardSwitch(true);
        w->setCursor(operatorCursor());
        w->setMouseTracking(true);
        break;
    case K::CriterionCombo: w = combo(VbComboBox::Style::DropDownCombo, sansSerif(), edit); break;
    case K::UnitLabel: {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        l->setAutoSize(true);
        l->setCaption(d.caption);
        w = l;
        break;
    }
    case K::CriterionList: w = combo(VbComboBox::Style::DropDownList, sansSerif(), chosen); break;
    case K::CriterionPicture: {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        l->setBorderSingle(true);
        l->setUseMnemonic(false);
        l->setBackColor(chosen);
        l->setCaption(d.caption);
        w = l;
        break;
    }
    case K::CriterionChooser: w = arrow(new VbCommandButton(QString(), parent)); break;
    case K::PrintLabel: {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        l->setBorderSingle(true);
        w = l;
        break;
    }
    }
    w->setObjectName(d.name);
    // Placing comes after font, caption and auto-size, so a size given by the declaration is the
    // last one set.
    place(w, d.at);
    // This can only hide in addition: a control its kind has already hidden stays hidden when
    // d.hidden is false.
    if (d.hidden)
        w->hide();
    return w;
}

} // namespace

namespace {

// The control names a kind of field needs.
std::vector<QString FieldDecl::*> neededNames(FieldKind kind)
{
    using F = FieldDecl;
    // Pointers to members let layoutFaults test the names of a declaration without a case for each
    // kind. The lists must match what makeField asks for through need(): a Number, for instance,
    // needs detail, criterion, op and print. The caption is optional and therefore in none of
    // them.
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Quantity: return {&F::detail};
    case FieldKind::Number: return {&F::detail, &F::criterion, &F::op, &F::print};
    case FieldKind::CurrentGain:
    case FieldKind::Code:
    case FieldKind::Package:
    case FieldKind::Darlington: return {&F::detail, &F::criterion, &F::print};
    case FieldKind::Polarity: return {&F::detail, &F::first, &F::second, &F::criterion, &F::criterion2, &F::print};
    case FieldKind::Picture: return {&F::detail, &F::chooser, &F::picture, &F::criterion, &F::criterion2, &F::print};
    }
    return {};
}

// Every name a field declaration gives.
std::vector<QString> namesOf(const FieldDecl& d)
{
    // Takes in the optional names too, such as the caption. Empty names are left out, so a needed
    // name that is missing is reported as missing and not also as undeclared.
    std::vector<QString> names;
    for (const QString* n : {&d.detail, &d.first, &d.second, &d.chooser, &d.picture, &d.criterion, &d.criterion2,
                             &d.op, &d.print, &d.caption})
        if (!n->isEmpty())
            names.push_back(*n);
    return names;
}

} // namespace

// Ends the building of the window by throwing. need() and bindControls() rely on this not
// returning, since the code after them uses the control without a further test.
void refuseWindow(const DbProfile& profile, const QString& fault)
{
    throw LayoutError(
        QStringLiteral("The record window of %1 cannot be built: %2.").arg(profile.programName, fault).toStdString());
}

// Works on the declarations alone, before a widget exists, and collects the faults instead of
// stopping at the first, so that one message can name them together. An empty list is the
// condition for building the window.
QStringList layoutFaults(const DbProfile& profile, const PanelLayout& layout)
{
    QStringList faults;
    auto declaredControl = [&layout](const QString& name) {
        return std::any_of(layout.controls.begin(), layout.controls.end(),
                           [&name](const ControlDecl& d) { return d.name == name; });
    };
    for (const char* name : windowControlNames())
        if (!declaredControl(QLatin1String(name)))
            faults << QStringLiteral("the window's control %1 is not declared").arg(QLatin1String(name));
    for (const FieldDecl& f : layout.fields) {
        // Column 0 is refused like an unknown column: store() writes only columns from 1 on, and
        // the check for missing fields below also starts at 1.
        if (profile.column(f.column) <= 0)
            faults << QStringLiteral("the field %1 names a column the record layout lacks").arg(f.column);
        const auto same = [&f](const FieldDecl& g) { return g.column == f.column; };
        // The address test reports a repeated column once, at its first declaration: with the same
        // column at places 2 and 5 it holds for 2 alone. The search finds at least f itself, so
        // its result can be dereferenced.
        if (std::count_if(layout.fields.begin(), layout.fields.end(), same) > 1 && &f == &*std::find_if(layout.fields.begin(), layout.fields.end(), same))
            faults << QStringLiteral("the field %1 is declared more than once").arg(f.column);
        // A Number without op and print adds the same sentence twice; removeDuplicates at the end
        // leaves one.
        for (QString FieldDecl::*needed : neededNames(f.kind))
            if ((f.*needed).isEmpty())
                faults << QStringLiteral("the field %1 names too few controls for its kind").arg(f.column);
        for (const QString& name : namesOf(f))
            if (!declaredControl(name))
                faults << QStringLiteral("the field %1 names the control %2, which is not declared").arg(f.column, name);
    }
    // The reverse check: a column without a field would be neither shown nor stored. Column 0 is
    // left out because no field may claim it, and an empty profile does not enter the loop.
    for (size_t i = 1; i < profile.fields.size(); ++i) {
        const QString& column = profile.fields[i].name;
        if (std::none_of(layout.fields.begin(), layout.fields.end(),
                         [&column](const FieldDecl& f) { return f.column == column; }))
            faults << QStringLiteral("the column %1 has no field declared").arg(column);
    }
    faults.removeDuplicates();
    return faults;
}

// Takes the layout made from the host's profile; it passes through the same checks as one handed
// in.
RecordPanel::RecordPanel(PanelHost& host) : RecordPanel(host, transistorLayout(host.profile())) {}

// Only keeps and checks the layout; no control exists yet. The build calls follow, with
// buildFields as the last of them, since it needs the parents that buildDetailArea, buildCriteria
// and buildPrintLabels keep.
RecordPanel::RecordPanel(PanelHost& host, PanelLayout layout) : m_host(host), m_layout(std::move(layout))
{
    // Reads m_layout, because the parameter layout has been moved from.
    const QStringList faults = layoutFaults(host.profile(), m_layout);
    if (!faults.isEmpty())
        refuseWindow(host.profile(), faults.join(QStringLiteral("; ")));
}

// onlyFrame has three states: unset builds the whole area, true only the detail frame, false the
// area without it. Controls marked last are skipped here and left to buildLastControls.
// Declaration order becomes creation order, which in Qt decides the stacking of siblings and the
// default Tab order, so reordering declarations changes both.
void RecordPanel::buildArea(QWidget* parent, Area area, std::optional<bool> onlyFrame)
{
    for (const ControlDecl& d : m_layout.controls)
        if (!d.last && d.area == area && (!onlyFrame || (d.kind == ControlKind::DetailFrame) == *onlyFrame))
            m_built.push_back(buildControl(d, parent, m_host.profile()));
}

void RecordPanel::buildDetailArea(QWidget* client)
{
    m_client = client;
    // The frame is built first because it is the parent of the Detail controls. Its pointer is
    // fetched here already, ahead of bindControls, which sets the same member again with the
    // others.
    buildArea(client, Area::Window, true);
    m_c.Frame1 = built<VbFrame>(QStringLiteral("Frame1"));
    buildArea(m_c.Frame1, Area::Detail);
}

// Builds the Window controls other than the detail frame that are not marked last, not just a
// picture.
void RecordPanel::buildRecordPicture(QWidget* client) { buildArea(client, Area::Window, false); }

void RecordPanel::buildCriteria(VbFrame* panel)
{
    // Kept because buildLastControls puts the late criteria controls into the same panel.
    m_criteriaPanel = panel;
    buildArea(panel, Area::Criteria);
}

void RecordPanel::buildPrintLabels(QWidget* holder)
{
    m_printLabels = holder;
    buildArea(holder, Area::PrintRow);
}

// Controls marked last are created after their siblings, so Qt stacks them on top and puts them at
// the end of the default Tab order. The detail, criteria and print parents must be known by now.
void RecordPanel::buildLastControls()
{
    for (const ControlDecl& d : m_layout.controls) {
        if (!d.last)
            continue;
        // Indexed by the numeric value of Area, so this order must follow the enumeration: window
        // client, detail frame, criteria panel, print row. A further area needs a further entry
        // here.
        QWidget* const parents[] = {m_client, m_c.Frame1, m_criteriaPanel, m_printLabels};
        m_built.push_back(buildControl(d, parents[static_cast<int>(d.area)], m_host.profile()));
    }
    // Binding waits until now because a control the window drives may itself be marked last.
    bindControls();
}

// Fetches a control for a field and does not return null. The constructor has already made sure
// that the name is declared, so a failed lookup here means a control of another class than the
// field's kind works with.
template <class T>
T* RecordPanel::need(const FieldDecl& d, const QString& name) const
{
    T* control = built<T>(name);
    if (!control)
        refuseWindow(m_host.profile(), QStringLiteral("the field %1 needs %2 of another kind").arg(d.column, name));
    return control;
}

// Turns one declaration into its field object and gets each control through need(), so a wrong
// kind of control ends the building here and not at its first use. The values in the braces are
// matched to the members of Controls by position; their order must stay that of the struct.
std::unique_ptr<RecordField> RecordPanel::makeField(const FieldDecl& d)
{
    const DbProfile& p = m_host.profile();
    switch (d.kind) {
    case FieldKind::Text: {
        auto f = std::make_unique<TextField>(d.column, need<VbTextBox>(d, d.detail));
        if (d.noSpaces)
            f->dropSpaces();
        return f;
    }
    case FieldKind::Quantity: return std::make_unique<QuantityField>(d.column, need<VbTextBox>(d, d.detail));
    case FieldKind::Number:
        return std::make_unique<NumberField>(d.column,
                                             NumberField::Controls{need<VbTextBox>(d, d.detail),
                                                                   need<VbComboBox>(d, d.criterion),
                                                                   need<VbLabel>(d, d.op), need<VbLabel>(d, d.print)},
                                             d.prefix, d.unit, d.values, d.decimal);
    case FieldKind::CurrentGain:
        return std::make_unique<CurrentGainField>(d.column, m_host, need<VbTextBox>(d, d.detail),
                                                  need<VbCheckBox>(d, d.criterion), need<VbLabel>(d, d.print));
    case FieldKind::Code:
        return std::make_unique<CodeField>(d.column, d.values, d.newRecordIndex, need<VbComboBox>(d, d.detail),
                                           need<VbComboBox>(d, d.criterion), need<VbLabel>(d, d.print));
    case FieldKind::Package:
        return std::make_unique<PackageField>(d.column, d.values, need<VbComboBox>(d, d.detail),
                                              need<VbComboBox>(d, d.criterion), need<VbLabel>(d, d.print));
    case FieldKind::Darlington:
        return std::make_unique<DarlingtonField>(d.column, need<VbComboBox>(d, d.detail),
                                                 need<VbCheckBox>(d, d.criterion), need<VbLabel>(d, d.print));
    case FieldKind::Polarity:
        return std::make_unique<PolarityField>(
            d.column,
            PolarityField::Controls{need<VbTextBox>(d, d.detail), need<VbOptionButton>(d, d.first),
                                    need<VbOptionButton>(d, d.second), need<VbOptionButton>(d, d.criterion),
                                    need<VbOptionButton>(d, d.criterion2), need<VbLabel>(d, d.print)},
            p);
    case FieldKind::Picture:
        return std::make_unique<PictureField>(
            d.column, m_host,
            PictureField::Controls{need<VbLabel>(d, d.detail), need<VbCommandButton>(d, d.chooser),
                                   need<VbPicture>(d, d.picture), need<VbLabel>(d, d.criterion),
                                   need<VbCommandButton>(d, d.criterion2), need<VbLabel>(d, d.print)});
    }
    // A new FieldKind needs a case above: the loops over m_fields use the pointers without a test,
    // so a null must not get in.
    return nullptr;
}

// The outer loop runs over the profile's columns and the inner one over the declarations, so
// m_fields follows the record layout however the declarations are ordered. The controls have to be
// complete first, because the fields take pointers to them.
void RecordPanel::buildFields()
{
    buildLastControls();
    // The fields in the record layout's order.
    for (const FieldColumn& column : m_host.profile().fields)
        for (const FieldDecl& d : m_layout.fields)
            if (d.column == column.name) {
                // m_fields, m_fieldDecls and m_captions grow in step: index i means the same field
                // in all three, which field(FieldRole) and criterionCaption rely on. m_fieldDecls
                // holds addresses inside m_layout.fields, so that vector must not be changed from
                // here on.
                m_fields.push_back(makeField(d));
                m_fieldDecls.push_back(&d);
                // A caption is either a label or a check box, and the label is tried first. A
                // field without a caption still gets an entry, a null one, to keep the indexes in
                // step.
                QWidget* caption = nullptr;
                if (!d.caption.isEmpty() && !(caption = built<VbLabel>(d.caption)))
                    caption = built<VbCheckBox>(d.caption);
                m_captions.push_back(caption);
            }
    // Called last, when fields, declarations and captions are complete.
    fieldsBuilt();
}

void RecordPanel::bindControls()
{
    PanelControls& c = m_c;
    // The type of the member decides which class the control must have: dereferencing the pointer
    // gives a reference to that class, and remove_reference_t strips the reference for built().
    // Changing a member's type in PanelControls thus changes what a layout must declare.
    auto bind = [this](auto*& member, const char* name) {
        member = built<std::remove_reference_t<decltype(*member)>>(QLatin1String(name));
        if (!member)
            refuseWindow(m_host.profile(), QStringLiteral("its control %1 is of another kind").arg(QLatin1String(name)));
    };
    bind(c.Frame1, "Frame1"), bind(c.Image1, "Image1"), bind(c.Image2, "Image2"), bind(c.Label2, "Label2");
    bind(c.txtType, "txtType"), bind(c.txtMenge, "txtMenge"), bind(c.VScroll1, "VScroll1");
    bind(c.cmdSafe, "cmdSafe"), bind(c.cmdOK, "cmdOK"), bind(c.cmdOKNew, "cmdOKNew"), bind(c.cmdCancel, "cmdCancel");
    // The scroll bar steps the quantity the box shows: a screen reader hears that quantity.
    c.VScroll1->speakValueOf(c.txtMenge);
}

RecordPanel::~RecordPanel() = default;

// Null is an ordinary result, as programs differ in their fields; the caller has to test for it.
RecordField* RecordPanel::field(const QString& name) const
{
    for (const auto& f : m_fields)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

// The role stands in the declaration and not in the field, so the search runs over m_fieldDecls
// and returns the field at the same index. If two fields had one role, the first in record layout
// order would be taken.
RecordField* RecordPanel::field(FieldRole role) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fieldDecls[i]->role == role)
            return m_fields[i].get();
    return nullptr;
}

// Searches only declarations that became fields, so it finds nothing before buildFields has run.
const FieldDecl* RecordPanel::declared(FieldRole role) const
{
    for (const FieldDecl* d : m_fieldDecls)
        if (d->role == role)
            return d;
    return nullptr;
}

// Fields can share a kind; the first in record layout order is returned.
const FieldDecl* RecordPanel::declared(FieldKind kind) const
{
    for (const FieldDecl* d : m_fieldDecls)
        if (d->kind == kind)
            return d;
    return nullptr;
}

// Reads the text from the control and not from the declaration, so the result is what the control
// holds at the moment. qobject_cast gives null for a null pointer too: a field without a caption
// fails both tests and ends at the empty string.
QString RecordPanel::criterionCaption(const QString& name) const
{
    for (size_t i = 0; i < m_fieldDecls.size(); ++i) {
        if (m_fieldDecls[i]->column != name)
            continue;
        if (const auto* label = qobject_cast<const VbLabel*>(m_captions[i]))
            return label->caption();
        if (const auto* box = qobject_cast<const VbCheckBox*>(m_captions[i]))
            return box->text();
    }
    return QString();
}

// The one-line operations here pass a call on to the fields, and the field's kind decides what it
// does. Where RecordField has an empty default, a kind without that part ignores the call.
void RecordPanel::setTypingLimit(int limit) { each(&RecordField::setTypingLimit, limit); }

void RecordPanel::fillLists() { each(&RecordField::fillLists); }

void RecordPanel::clear() { each(&RecordField::clear); }

// An empty frame caption is the sign that no record is shown: the edit, delete and store commands
// of RecordEditor return at once on it. Code that needs the type afterwards must read the caption
// first, as cmdSafe_Click does.
void RecordPanel::clearShown()
{
    m_c.Frame1->setCaption(QString());
    m_c.txtType->setText(QString());
    clear();
}

// Fills the fields only. The type in the frame's caption is left to the caller, and row is passed
// to the list as it comes, so it must be the row of a record.
void RecordPanel::show(const RecordListModel& records, int row)
{
    const DbProfile& p = m_host.profile();
    for (const auto& f : m_fields) {
        const int k = p.column(f->name());
        f->show(k < 0 ? QString() : records.field(row, k));
    }
}

void RecordPanel::setLocked(bool locked) { each(&RecordField::setLocked, locked); }

// RecordEditor calls this after clearShown(); the other way round, clearing would wipe the start
// values.
void RecordPanel::startNew() { each(&RecordField::startNew); }

void RecordPanel::languageChanged() { each(&RecordField::languageChanged); }

// Changes the record list only; the caller has the data file rewritten afterwards. A field that
// returns no value leaves the stored text alone, whereas an empty string is a value and overwrites
// it.
void RecordPanel::store(RecordListModel& records, int row, bool quantityOnly, bool newRecord) const
{
    const DbProfile& p = m_host.profile();
    for (const auto& f : m_fields) {
        // The store button saves the quantity by itself, so other fields keep their stored texts
        // whatever their controls hold. The test goes by the class of the field, not by its name
        // or role.
        if (quantityOnly && !dynamic_cast<const QuantityField*>(f.get()))
            continue;
        const int k = p.column(f->name());
        // Sub-items begin at column 1. The type is the text of the list item itself, which
        // RecordEditor sets when it adds a new record.
        if (k <= 0)
            continue;
        if (const std::optional<QString> text = f->storeText(newRecord))
            records.setSubItem(row, k, *text);
    }
}

void RecordPanel::post(bool keepOperators) { each(&RecordField::post, keepOperators); }

void RecordPanel::reset() { each(&RecordField::reset); }

// Three passes put the criteria in order without sorting: fields of equal criterionOrder stay in
// record layout order. A field with an order outside 0 to 2 would add no criterion, so a new order
// value needs a higher loop bound.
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

// Has the fields keep their criteria as a search starts. hitListPrint reads these kept texts, so
// the printout names what the hits were searched with, even if the panel is changed afterwards.
void RecordPanel::keepForPrint() { each(&RecordField::keepForPrint); }

// Fields without an operator label return null and are left out, so the result can be shorter than
// the field list.
std::vector<VbLabel*> RecordPanel::operatorLabels() const
{
    std::vector<VbLabel*> labels;
    for (const auto& f : m_fields)
        if (VbLabel* l = f->operatorLabel())
            labels.push_back(l);
    return labels;
}

// The type has no field of its own; the frame's caption stands for it. An unknown name gives an
// empty text, just as an empty field does.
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

// kept chooses between the criterion kept for printing and the text the detail area shows now. A
// role the program lacks gives an empty string, so the print methods can ask for the full set of
// roles in any program.
QString RecordPanel::roleText(FieldRole role, bool kept) const
{
    const RecordField* f = field(role);
    return f ? (kept ? f->printCriterion() : f->shownText()) : QString();
}

QList<dbprofile::PrintLine> RecordPanel::hitListPrint(const QString& code, const QString& version,
                                                   const QStringList& hits, const QString& date) const
{
    using R = FieldRole;
    auto kept = [this](FieldRole role) { return roleText(role, true); };
    // The texts are matched to the members of SearchOptions by position. They are all strings, so
    // the compiler would not notice two of them swapped, and a criterion would be printed in
    // another's place.
    const dbprofile::SearchOptions options{kept(R::Polarity), kept(R::Voltage),     kept(R::Current),
                                           kept(R::Power),    kept(R::Package),     kept(R::Picture),
                                           kept(R::CurrentGain), kept(R::Darlington)};
    return dbprofile::hitListLines(printTexts(code), version, options, hits, date);
}

QList<dbprofile::PrintLine> RecordPanel::recordPrint(const QString& code, const QString& version, bool withPicture,
                                                  const QString& date) const
{
    using R = FieldRole;
    auto shown = [this](FieldRole role) { return roleText(role, false); };
    // Filled by position like the search options, but from the texts shown now and with the type
    // from the frame's caption in front.
    const dbprofile::RecordValues record{shownText(QStringLiteral("Type")), shown(R::Polarity), shown(R::Voltage),
                                         shown(R::Current), shown(R::Power), shown(R::Package), shown(R::Picture),
                                         shown(R::CurrentGain), shown(R::Darlington), shown(R::Equivalents),
                                         shown(R::Quantity)};
    return dbprofile::recordLines(printTexts(code), version, record, withPicture, date);
}

DatasheetValues RecordPanel::datasheetValues() const
{
    using R = FieldRole;
    auto shown = [this](FieldRole role) { return roleText(role, false); };
    // Goes from the role to the declaration and on to its column, because criterionCaption looks
    // fields up by column name.
    auto caption = [this](FieldRole role) {
        const FieldDecl* d = declared(role);
        return d ? criterionCaption(d->column) : QString();
    };
    DatasheetValues v;
    v.type = shownText(QStringLiteral("Type"));
    v.windowCaption = m_host.windowCaption();
    v.polarityLabel = caption(R::Polarity);
    v.darlingtonLabel = caption(R::Darlington);
    // The with flags tell a field the program lacks from one that is merely empty: the texts alone
    // cannot, since shown() gives an empty string for both.
    v.withPolarity = field(R::Polarity) != nullptr;
    v.withDarlington = field(R::Darlington) != nullptr;
    v.withHfe = field(R::CurrentGain) != nullptr;
    v.withEquivalents = field(R::Equivalents) != nullptr;
    v.hfeLikeUnits = m_host.profile().datasheetHfeLikeUnits;
    v.caseLabel = caption(R::Package);
    v.pol = shown(R::Polarity);
    v.dar = shown(R::Darlington);
    v.u = shown(R::Voltage);
    v.i = shown(R::Current);
    v.p = shown(R::Power);
    v.hfe = shown(R::CurrentGain);
    v.gehaeuse = shown(R::Package);
    v.equivalents = shown(R::Equivalents);
    return v;
}

// The values are gathered anew on each call, so the sheet describes the record shown at that
// moment.
QStringList RecordPanel::datasheet(const QString& code, const QString& picture, const QString& date) const
{
    return datasheetLines(datasheetValues(), code, picture, date);
}

} // namespace dbcore
