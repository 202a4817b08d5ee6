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
                                         const NumericField& numeric)
{
    NumberField::Controls c{};
    c.detail = new VbTextBox(f.Frame1);
    c.detail->setFont(sansSerif(8.25, true));
    c.detail->setObjectName(numeric.detailControl);
    place(c.detail, layout.ownPlace(numeric.detailControl));
    c.detail->setTypingLimit(6);
    c.detail->setLocked(true);
    c.detail->setBackColor(vbColor(kInfoBackground));
    c.detail->setAlignment(VbAlign::Center);
    QWidget* panel = f.Label6->parentWidget();
    c.criterion = new VbComboBox(VbComboBox::Style::DropDownCombo, panel);
    c.criterion->setFont(sansSerif());
    c.criterion->setObjectName(numeric.criterionControl);
    place(c.criterion, layout.ownPlace(numeric.criterionControl));
    c.criterion->setBackColor(vbColor(kEditBackground));
    c.op = new VbLabel(panel);
    c.op->setFont(sansSerif());
    c.op->setObjectName(numeric.operatorLabel);
    place(c.op, layout.ownPlace(numeric.operatorLabel));
    c.op->setCaption(dbdata::operatorCaption(numeric.prefix, dbdata::NumericOp::AtLeast));
    c.op->setAlignment(VbAlign::Right);
    c.op->setTransparent(true);
    c.op->setCursor(operatorCursor());
    c.op->setMouseTracking(true);
    auto* unit = new VbLabel(panel);
    unit->setFont(sansSerif());
    unit->setObjectName(numeric.unitLabel);
    place(unit, layout.ownPlace(numeric.unitLabel));
    unit->setAutoSize(true);
    unit->setCaption(numeric.unit);
    c.print = new VbLabel(printLabels);
    c.print->setFont(sansSerif());
    c.print->setObjectName(numeric.printLabel);
    c.print->setBorderSingle(true);
    c.print->hide();
    return c;
}

// The boxes of a code-list field: the detail drop-down, the criterion drop-down and the
// hidden label that keeps the criterion for the print.
std::unique_ptr<CodeField> makeCodeField(const PanelControls& f, QWidget* printLabels, const PanelLayout& layout,
                                         PanelHost& host, const dbprofile::CodeListField& codeList)
{
    auto* detail = new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1);
    detail->setFont(sansSerif(8.25, true));
    detail->setObjectName(codeList.detailBox);
    place(detail, layout.ownPlace(codeList.detailBox));
    detail->setLocked(true);
    detail->setBackColor(vbColor(kInfoBackground));
    auto* criterion = new VbComboBox(VbComboBox::Style::DropDownList, f.Label6->parentWidget());
    criterion->setFont(sansSerif());
    criterion->setObjectName(codeList.criterionBox);
    place(criterion, layout.ownPlace(codeList.criterionBox));
    criterion->setBackColor(QColor(255, 224, 192));
    auto* print = new VbLabel(printLabels);
    print->setFont(sansSerif());
    print->setObjectName(codeList.printLabel);
    placeTwips(print, 0, 300, 900, 255);
    print->setBorderSingle(true);
    // The criterion's label stands above its box.
    if (auto* label = qobject_cast<VbLabel*>(host.control(codeList.criterionLabel))) {
        label->setAlignment(VbAlign::Left);
        label->show();
    }
    return std::make_unique<CodeField>(codeList, detail, criterion, print);
}

} // namespace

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
        for (const dbprofile::CodeListField& codeList : p.codeLists)
            if (codeList.field == n)
                m_fields.push_back(makeCodeField(f, m_printLabels, m_layout, m_host, codeList));
        for (const NumericField& numeric : p.numericFields)
            if (numeric.field == n)
                m_fields.push_back(std::make_unique<NumberField>(n, makeNumberControls(f, m_printLabels, m_layout, numeric),
                                                                 numeric.prefix, numeric.unit, numeric.values, numeric.decimal));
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
