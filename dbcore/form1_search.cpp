// The parameter-search criteria panel and the parameter search run.
#include "dbcore/form1.h"
#include "dbprofile/langtable.h"
#include "dbcore/formhfe.h"
#include "dbdata/criteria.h"
#include "dbcore/searchhits.h"

#include "platform/core/regional.h"
#include "platform/gui/events.h"

namespace dbcore {

using namespace platform;

namespace {

struct SearchTexts {
    const char* code;
    const char* stop;
    const char* running;
    const char* oneHit;
    const char* hits;
    const char* idle;
};

const SearchTexts kSearchTexts[] = {
    {"DE", "Anhalten", "Suche läuft ...", "1 Typ gefunden", " Typen gefunden", "Parametersuche"},
    {"FR", "Arrêter", "Recherche en cours ...", "1 type trouvé", " types trouvés", "Recherche par paramètres"},
    {"NL", "Onderbreken", "Bezig met zoeken ...", "1 type gevonden", " typen gevonden", "Parameter-zoeken"},
    {"UK", "Stop", "Searching ...", "1 type found", " types found", "Parameter search"},
};

QString printCriterion(const VbComboBox* box, const VbLabel* op, const QString& unit)
{
    if (box->text() == QLatin1String("NONE"))
        return QStringLiteral("NONE");
    return dbdata::operatorText(op->caption()) + QLatin1Char(' ') + box->text() + QLatin1Char(' ') + unit;
}

} // namespace

void Form1::wireSearches()
{
    for (VbLabel* l : operatorLabels()) {
        connect(l, &VbLabel::Click, this, [this, l] { lblOperator_Click(l); });
        connect(l, &VbLabel::MouseMove, this, [this, l] { lblOperator_MouseMove(l); });
    }
    connect(Frame2, &VbFrame::MouseMove, this, &Form1::Frame2_MouseMove);
    cboU->keyPress = [this](int& k) { cboU_KeyPress(k); };
    cboI->keyPress = [this](int& k) { cboIP_KeyPress(k); };
    cboP->keyPress = [this](int& k) { cboIP_KeyPress(k); };
    for (const NumericControls& c : numericControls) {
        if (c.spec->decimal)
            c.criterion->keyPress = [this](int& k) { cboIP_KeyPress(k); };
        else
            c.criterion->keyPress = [this](int& k) { cboU_KeyPress(k); };
    }
    connect(lblAbb2, &VbLabel::Change, this, &Form1::lblAbb2_Change);
    connect(cmdPost, &VbCommandButton::Click, this, &Form1::cmdPost_Click);
    connect(cmdReset, &VbCommandButton::Click, this, &Form1::cmdReset_Click);
    connect(cmdPSuch, &VbCommandButton::Click, this, &Form1::cmdPSuch_Click);
}

void Form1::lblOperator_Click(VbLabel* label)
{
    label->setCaption(dbdata::nextOperatorCaption(label->caption()));
}

void Form1::lblOperator_MouseMove(VbLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void Form1::Frame2_MouseMove()
{
    for (VbLabel* l : operatorLabels()) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

void Form1::cboU_KeyPress(int& keyAscii)
{
    if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8))
        keyAscii = 0;
}

void Form1::cboIP_KeyPress(int& keyAscii)
{
    if (keyAscii == '.')
        keyAscii = ',';
    if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == ','))
        keyAscii = 0;
}

void Form1::lblAbb2_Change()
{
    if (lblAbb2->caption() == QLatin1String("Abb00"))
        lblAbb2->setCaption(QStringLiteral("NONE"));
}

void Form1::cmdPost_Click()
{
    // The profile's numeric fields first: a value set into one of two exclusive boxes clears
    // the other, so the boxes are filled in the panel's order.
    for (const NumericControls& c : numericControls) {
        if (!m_profile.postKeepsOperators)
            c.op->setCaption(dbdata::operatorCaption(c.spec->prefix, dbdata::NumericOp::AtLeast));
        const QString value = c.detail->text();
        c.criterion->setText(value.isEmpty() ? dbdata::noCriterion() : value);
    }
    (optNPN1->isChecked() ? optNPN : optPNP)->setValue(true);
    chkDarl->setValue(cboDar->text() == QLatin1String("Yes") ? 1 : 0);
    const std::pair<VbLabel*, std::pair<VbComboBox*, VbTextBox*>> rows[] = {
        {lblU, {cboU, txtU}}, {lblI, {cboI, txtI}}, {lblP, {cboP, txtP}}};
    for (const auto& [label, boxes] : rows) {
        if (!m_profile.postKeepsOperators)
            label->setCaption(dbdata::operatorCaption(dbdata::operatorPrefix(label->caption()), dbdata::NumericOp::AtLeast));
        const QString value = boxes.second->text();
        boxes.first->setText(value.isEmpty() ? QStringLiteral("NONE") : value);
    }
    cboCase->setText(cboCase2->text().isEmpty() ? QStringLiteral("NONE") : cboCase2->text());
    lblAbb2->setCaption(lblAbb->caption().isEmpty() ? QStringLiteral("NONE") : lblAbb->caption());
    for (const CodeListBoxes& b : m_codeLists)
        b.criterion->setText(b.detail->text().isEmpty() ? QStringLiteral("NONE") : b.detail->text());
    cmdPSuch->setFocus();
}

void Form1::cmdReset_Click()
{
    for (const NumericControls& c : numericControls)
        c.criterion->setText(QStringLiteral("NONE"));
    for (VbComboBox* c : {cboU, cboI, cboP, cboCase})
        c->setText(QStringLiteral("NONE"));
    for (const CodeListBoxes& b : m_codeLists)
        b.criterion->setText(QStringLiteral("NONE"));
    lblAbb2->setCaption(QStringLiteral("NONE"));
    optNPN->setValue(true);
    chkDarl->setValue(0);
    if (m_profile.hasPictures())
        Picture1->setFocus();
    else
        txtSuch->setFocus();
}

namespace {

// The field names of the program's records, field 0 the type.
QStringList fieldNames(const DbProfile& profile)
{
    QStringList names;
    for (const FieldSpec& field : profile.fields)
        names << field.name;
    return names;
}

// The criteria of the panel, read once so the record loop compares plain values; a run
// reads them again whenever handlers may have run. The text compares go before the number
// conversions, the current gain last.
dbdata::Criteria readCriteria(const Form1& f)
{
    dbdata::Criteria c(fieldNames(f.profile()));
    c.addPolarity(QStringLiteral("Pol"), f.optNPN->isChecked() ? f.profile().polarityFirst : f.profile().polaritySecond);
    c.addDarlington(QStringLiteral("Dar"), f.chkDarl->value() != 0);
    // A program tests only the fields its layout has.
    auto has = [&f](const char* name) { return f.col(QString::fromLatin1(name)) >= 0; };
    if (has("Geh"))
        c.addText(QStringLiteral("Geh"), f.cboCase->text());
    for (const Form1::CodeListBoxes& b : f.codeLists())
        c.addText(b.spec->field, b.criterion->text());
    c.addText(QStringLiteral("Abb"), f.lblAbb2->caption());
    for (const Form1::NumericControls& k : f.numericControls)
        c.addNumeric(k.spec->field, k.op->caption(), k.criterion->text());
    c.addNumeric(QStringLiteral("U"), f.lblU->caption(), f.cboU->text());
    c.addNumeric(QStringLiteral("I"), f.lblI->caption(), f.cboI->text());
    if (has("P"))
        c.addNumeric(QStringLiteral("P"), f.lblP->caption(), f.cboP->text());
    if (f.chkHFE->value() != 0) {
        // Without a loaded dialog there is no criterion, and nothing matches.
        const FormHFE* dialog = FormHFE::existing();
        c.addCurrentGain(QStringLiteral("Hfe"), dialog ? std::optional(dialog->criterion()) : std::nullopt);
    }
    return c;
}

// The current-gain test leaves its outcome in the window's working boxes (CheckHFE). A run
// tests the text itself and writes the boxes only when handlers may look at them: for the
// record tested last, before events run inside the loop and when the loop ends.
struct ShownHfe {
    Form1& form;
    int tested = -1;
    int shown = -1;
    void show()
    {
        if (tested == shown)
            return;
        shown = tested;   // writing the boxes delivers events, which come here again
        form.checkHfeAt(tested);
    }
};

// All tests of a record, the current gain last. The loop passes its paced yield between
// records, so events run after a current-gain test as after any other.
bool testRecord(Form1& f, const dbdata::Criteria& criteria, int row, ShownHfe& shownHfe)
{
    const RecordListModel& records = *f.ListView1->records();
    if (row < 0 || row >= records.count())
        return false;
    bool gainTested = false;
    const bool match = criteria.matches(records.item(row), &gainTested);
    if (gainTested)
        shownHfe.tested = row;
    return match;
}

// The criteria controls, locked while a run is under way so that one hit list never mixes
// the results of two sets of criteria. A disabled operator label takes no clicks.
void setCriteriaEnabled(Form1& f, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{f.cboU, f.cboI, f.cboP, f.cboCase, f.lblAbb2, f.chkHFE, f.chkDarl,
                                                      f.chk100, f.optNPN, f.optPNP, f.cmdAbb2, f.cmdPost, f.cmdReset,
                                                      f.lblU, f.lblI, f.lblP})
        w->setEnabled(on);
    for (const Form1::CodeListBoxes& b : f.codeLists())
        b.criterion->setEnabled(on);
    for (const Form1::NumericControls& c : f.numericControls) {
        c.criterion->setEnabled(on);
        c.op->setEnabled(on);
    }
}

} // namespace

void Form1::cmdPSuch_Click()
{
    Timer2->setEnabled(true);
    const SearchTexts* texts = textsFor(kSearchTexts, langCode());
    if (m_paramSearchRunning) {
        // A second press while a run is under way stops it at the next record.
        StopSearch = 1;
        return;
    }
    if (m_typeSearchRunning)
        return;
    m_paramSearchRunning = true;
    if (texts) {
        cmdPSuch->setCaption(QString::fromUtf8(texts->stop));
        lblCount->setCaption(QString::fromUtf8(texts->running));
    }
    List1->setEnabled(false);
    setCriteriaEnabled(*this, false);
    ListView1->hide();
    Frame3->setEnabled(false);
    setTopMenusEnabled(false);
    List1->Clear();
    ClearFields();

    lblPrintPol->setCaption(optNPN->isChecked() ? m_profile.polarityFirst : m_profile.polaritySecond);
    lblPrintU->setCaption(printCriterion(cboU, lblU, "V"));
    lblPrintI->setCaption(printCriterion(cboI, lblI, m_profile.currentUnit));
    lblPrintP->setCaption(printCriterion(cboP, lblP, "W"));
    lblPrintCase->setCaption(cboCase->text());
    lblPrintPic->setCaption(lblAbb2->caption());
    const FormHFE* hfe = FormHFE::existing();
    lblPrintHFE->setCaption(chkHFE->value() != 0 && hfe ? hfe->txtHFE->text() : QStringLiteral("NONE"));
    lblPrintDarl->setCaption(chkDarl->value() != 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    for (const CodeListBoxes& b : m_codeLists)
        b.print->setCaption(b.criterion->text());
    for (const NumericControls& c : numericControls)
        c.print->setCaption(printCriterion(c.criterion, c.op, c.spec->unit));

    StopSearch = 0;
    m_scanRow = 0;
    // The panel's controls are locked during a run, but handlers that run inside the
    // yields may still change the criteria: they are read again after each pass.
    ShownHfe shownHfe{*this};
    SearchHits hits(List1);
    hits.setBeforeEvents([&shownHfe] { shownHfe.show(); });
    dbdata::Criteria criteria;
    PacedYield yield;
    bool first = true;
    while (true) {
        const bool goOn = first ? doEvents() : m_scanRow % kYieldStride == 0 ? yield() : !isEnding();
        first = false;
        if (!goOn)
            return;
        const int count = ListView1->records()->count();
        if (StopSearch == 1 || m_scanRow >= count)
            break;
        if (hits.eventsRan() || m_scanRow == 0)
            criteria = readCriteria(*this);
        if (testRecord(*this, criteria, m_scanRow, shownHfe)) {
            hits.add(ListView1->records()->text(m_scanRow));
            if (chk100->value() != 0 && hits.count() >= 100)
                break;
        }
        if (m_scanRow + 1 >= ListView1->records()->count())
            break;
        ++m_scanRow;
    }
    shownHfe.show();
    hits.flush();
    endParamSearch();
}

void Form1::endParamSearch()
{
    // The scan ends on the record it tested last.
    if (m_scanRow < ListView1->records()->count()) {
        ListView1->selectRow(m_scanRow);
        ListView1->ensureVisible(m_scanRow);
    }
    m_paramSearchRunning = false;
    if (const SearchTexts* texts = textsFor(kSearchTexts, langCode())) {
        const int hits = List1->ListCount();
        const char* oneHit = texts->oneHit;
        const char* hitsText = texts->hits;
        if (const HitCountTexts* own = m_profile.hitCounts ? textsFor(m_profile.hitCounts, 4, langCode()) : nullptr) {
            oneHit = own->oneHit;
            hitsText = own->hits;
        }
        lblCount->setCaption(hits == 1 ? QString::fromUtf8(oneHit)
                                       : format(static_cast<double>(hits), u"#,##0") + QString::fromUtf8(hitsText));
        cmdPSuch->setCaption(QString::fromUtf8(texts->idle));
    }
    Frame3->setEnabled(true);
    ListView1->setVisible(fullView());
    setCriteriaEnabled(*this, true);
    setTopMenusEnabled(true);
    List1->setEnabled(true);
    Timer2->setEnabled(false);
    lblAVI->setCaption(QString());
}

} // namespace dbcore
