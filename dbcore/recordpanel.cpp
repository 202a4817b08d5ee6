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

QCursor operatorCursor() { return QCursor(QPixmap::fromImage(artwork::operatorPointer()), 0, 0); }

bool inDetailArea(ControlKind k) { return k >= ControlKind::Strip && k <= ControlKind::NewRecordButton; }
bool inCriteria(ControlKind k) { return k >= ControlKind::CriterionCaption && k <= ControlKind::CriterionChooser; }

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
    auto arrow = [&](VbCommandButton* b) {
        place(b, d.at);
        b->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, b->width(), b->height()));
        return b;
    };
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
        p->setFocusPolicy(Qt::StrongFocus);
        w = p;
        break;
    }
    case K::Strip: w = new VbPicture(parent); break;
    case K::ValueBox:
    case K::TextBox: {
        auto* t = withFont(new VbTextBox(parent), sansSerif(8.25, true));
        t->setTypingLimit(d.limit);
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
    place(w, d.at);
    if (d.hidden)
        w->hide();
    return w;
}

} // namespace

RecordPanel::RecordPanel(PanelHost& host) : RecordPanel(host, transistorLayout(host.profile())) {}

RecordPanel::RecordPanel(PanelHost& host, PanelLayout layout) : m_host(host), m_layout(std::move(layout)) {}

void RecordPanel::buildArea(QWidget* parent, bool (*in)(ControlKind), bool last)
{
    for (const ControlDecl& d : m_layout.controls)
        if (d.last == last && in(d.kind))
            m_built.push_back(buildControl(d, parent, m_host.profile()));
}

void RecordPanel::buildDetailArea(QWidget* client)
{
    buildArea(client, [](ControlKind k) { return k == ControlKind::DetailFrame; }, false);
    m_c.Frame1 = built<VbFrame>(QStringLiteral("Frame1"));
    buildArea(m_c.Frame1, inDetailArea, false);
}

void RecordPanel::buildRecordPicture(QWidget* client)
{
    buildArea(client, [](ControlKind k) { return k == ControlKind::RecordPicture; }, false);
}

void RecordPanel::buildCriteria(VbFrame* panel)
{
    m_criteriaPanel = panel;
    buildArea(panel, inCriteria, false);
}

void RecordPanel::buildPrintLabels(QWidget* holder)
{
    m_printLabels = holder;
    buildArea(holder, [](ControlKind k) { return k == ControlKind::PrintLabel; }, false);
}

void RecordPanel::buildLastControls()
{
    for (const ControlDecl& d : m_layout.controls) {
        if (!d.last)
            continue;
        QWidget* parent = d.kind == ControlKind::PrintLabel ? m_printLabels
                          : inCriteria(d.kind)               ? static_cast<QWidget*>(m_criteriaPanel)
                                                             : m_c.Frame1;
        m_built.push_back(buildControl(d, parent, m_host.profile()));
    }
    bindControls();
}

template <class T>
T* RecordPanel::built(const QString& name) const
{
    for (QWidget* w : m_built)
        if (w->objectName() == name)
            return qobject_cast<T*>(w);
    return nullptr;
}

void RecordPanel::buildFields()
{
    buildLastControls();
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
        for (const dbprofile::CodeListField& codeList : p.codeLists)
            if (codeList.field == n)
                m_fields.push_back(std::make_unique<CodeField>(codeList, built<VbComboBox>(codeList.detailBox),
                                                               built<VbComboBox>(codeList.criterionBox),
                                                               built<VbLabel>(codeList.printLabel)));
        for (const NumericField& numeric : p.numericFields)
            if (numeric.field == n)
                m_fields.push_back(std::make_unique<NumberField>(
                    n,
                    NumberField::Controls{built<VbTextBox>(numeric.detailControl),
                                          built<VbComboBox>(numeric.criterionControl),
                                          built<VbLabel>(numeric.operatorLabel), built<VbLabel>(numeric.printLabel)},
                    numeric.prefix, numeric.unit, numeric.values, numeric.decimal));
    }
}

void RecordPanel::bindControls()
{
    PanelControls& c = m_c;
    auto bind = [this](auto*& member, const char* name) {
        member = built<std::remove_reference_t<decltype(*member)>>(QLatin1String(name));
    };
    bind(c.Frame1, "Frame1"), bind(c.Image1, "Image1"), bind(c.txtPol, "txtPol"), bind(c.txtU, "txtU");
    bind(c.txtI, "txtI"), bind(c.txtP, "txtP"), bind(c.txthfe, "txthfe"), bind(c.cboCase2, "cboCase2");
    bind(c.optNPN1, "optNPN1"), bind(c.optPNP1, "optPNP1"), bind(c.Label2, "Label2"), bind(c.txtType, "txtType");
    bind(c.Image2, "Image2"), bind(c.txtRep, "txtRep"), bind(c.cboDar, "cboDar"), bind(c.lblAbb, "lblAbb");
    bind(c.cmdAbb, "cmdAbb"), bind(c.txtMenge, "txtMenge"), bind(c.VScroll1, "VScroll1"), bind(c.cmdSafe, "cmdSafe");
    bind(c.cmdOK, "cmdOK"), bind(c.cmdOKNew, "cmdOKNew"), bind(c.cmdCancel, "cmdCancel");
    bind(c.Picture1, "Picture1");
    bind(c.Label1, "Label1"), bind(c.optNPN, "optNPN"), bind(c.optPNP, "optPNP"), bind(c.chkHFE, "chkHFE");
    bind(c.chkDarl, "chkDarl"), bind(c.lblU, "lblU"), bind(c.lblI, "lblI"), bind(c.lblP, "lblP");
    bind(c.cboU, "cboU"), bind(c.cboI, "cboI"), bind(c.cboP, "cboP"), bind(c.Label6, "Label6");
    bind(c.cboCase, "cboCase"), bind(c.Label7, "Label7"), bind(c.lblAbb2, "lblAbb2"), bind(c.cmdAbb2, "cmdAbb2");
    bind(c.lblPrintPol, "lblPrintPol"), bind(c.lblPrintU, "lblPrintU"), bind(c.lblPrintI, "lblPrintI");
    bind(c.lblPrintP, "lblPrintP"), bind(c.lblPrintCase, "lblPrintCase"), bind(c.lblPrintPic, "lblPrintPic");
    bind(c.lblPrintHFE, "lblPrintHFE"), bind(c.lblPrintDarl, "lblPrintDarl");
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
    v.polarityLabel = f.Label1 ? f.Label1->caption() : QString();
    v.darlingtonLabel = f.chkDarl ? f.chkDarl->text() : QString();
    v.withPolarity = p.hasPolarity();
    v.withDarlington = p.hasDarlington();
    v.withHfe = p.hasHfe();
    v.hfeLikeUnits = p.datasheetHfeLikeUnits;
    v.caseLabel = f.Label6 ? f.Label6->caption() : QString();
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
