// The parameter-search criteria panel and the parameter search run.
#include "dbcore/form1.h"
#include "dbcore/langtable.h"
#include "dbcore/formhfe.h"
#include "dbcore/hfe.h"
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

// The comparison an operator label stands for: its caption's text after the letter.
enum class Op { AtLeast, AtMost, Equal, None };

Op operatorOf(const QString& caption)
{
    const QString op = caption.mid(2);
    if (caption.size() >= 3 && caption[1] == QLatin1Char(' ')) {
        if (op == QLatin1String(">="))
            return Op::AtLeast;
        if (op == QLatin1String("<="))
            return Op::AtMost;
        if (op == QLatin1String("="))
            return Op::Equal;
    }
    return Op::None;
}

// A criterion that is not a number counts as 0.
float criterionValue(const QString& text)
{
    return parseDataSingle(text).value_or(0.0f);
}

bool compareValue(const QString& recordValue, float criterion, Op op)
{
    const std::optional<float> v = parseDataSingle(recordValue);
    if (!v)
        return false;
    const float value = *v;
    switch (op) {
    case Op::AtLeast: return value >= criterion;
    case Op::AtMost: return value <= criterion;
    case Op::Equal: return value == criterion;
    case Op::None: return true;
    }
    return true;
}

QString printCriterion(const VbComboBox* box, const VbLabel* op, const char* unit)
{
    if (box->text() == QLatin1String("NONE"))
        return QStringLiteral("NONE");
    return op->caption().mid(2) + QLatin1Char(' ') + box->text() + QLatin1Char(' ') + QLatin1String(unit);
}

} // namespace

void Form1::wireSearches()
{
    for (VbLabel* l : {lblU, lblI, lblP}) {
        connect(l, &VbLabel::Click, this, [this, l] { lblOperator_Click(l); });
        connect(l, &VbLabel::MouseMove, this, [this, l] { lblOperator_MouseMove(l); });
    }
    connect(Frame2, &VbFrame::MouseMove, this, &Form1::Frame2_MouseMove);
    cboU->keyPress = [this](int& k) { cboU_KeyPress(k); };
    cboI->keyPress = [this](int& k) { cboIP_KeyPress(k); };
    cboP->keyPress = [this](int& k) { cboIP_KeyPress(k); };
    connect(lblAbb2, &VbLabel::Change, this, &Form1::lblAbb2_Change);
    connect(cmdPost, &VbCommandButton::Click, this, &Form1::cmdPost_Click);
    connect(cmdReset, &VbCommandButton::Click, this, &Form1::cmdReset_Click);
    connect(cmdPSuch, &VbCommandButton::Click, this, &Form1::cmdPSuch_Click);
}

void Form1::lblOperator_Click(VbLabel* label)
{
    const QString c = label->caption();
    const QString letter = c.left(1);
    switch (operatorOf(c)) {
    case Op::AtLeast: label->setCaption(letter + QStringLiteral(" <=")); break;
    case Op::AtMost: label->setCaption(letter + QStringLiteral(" =")); break;
    case Op::Equal: label->setCaption(letter + QStringLiteral(" >=")); break;
    case Op::None: break;
    }
}

void Form1::lblOperator_MouseMove(VbLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void Form1::Frame2_MouseMove()
{
    for (VbLabel* l : {lblU, lblI, lblP}) {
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
    (optNPN1->isChecked() ? optNPN : optPNP)->setValue(true);
    chkDarl->setValue(cboDar->text() == QLatin1String("Yes") ? 1 : 0);
    const std::pair<VbLabel*, std::pair<VbComboBox*, VbTextBox*>> rows[] = {
        {lblU, {cboU, txtU}}, {lblI, {cboI, txtI}}, {lblP, {cboP, txtP}}};
    for (const auto& [label, boxes] : rows) {
        label->setCaption(label->caption().left(1) + QStringLiteral(" >="));
        const QString value = boxes.second->text();
        boxes.first->setText(value.isEmpty() ? QStringLiteral("NONE") : value);
    }
    cboCase->setText(cboCase2->text().isEmpty() ? QStringLiteral("NONE") : cboCase2->text());
    lblAbb2->setCaption(lblAbb->caption().isEmpty() ? QStringLiteral("NONE") : lblAbb->caption());
    cmdPSuch->setFocus();
}

void Form1::cmdReset_Click()
{
    for (VbComboBox* c : {cboU, cboI, cboP, cboCase})
        c->setText(QStringLiteral("NONE"));
    lblAbb2->setCaption(QStringLiteral("NONE"));
    optNPN->setValue(true);
    chkDarl->setValue(0);
    Picture1->setFocus();
}

namespace {

// The criteria of the panel, read once so the record loop compares plain values; a run
// reads them again whenever handlers may have run.
struct ParamCriteria {
    struct Numeric {
        int column = -1;
        float value = 0;
        Op op = Op::None;
    };
    int polColumn = -1;        // -1: the layout has no polarity
    QString pol;
    int darColumn = -1;        // -1: the layout has no Darlington field
    QString dar;
    Numeric numeric[3];
    int numericCount = 0;      // criteria that are not "NONE"
    bool caseActive = false;
    int caseColumn = -1;
    QString caseText;
    bool pictureActive = false;
    int pictureColumn = -1;
    QString picture;
    bool hfe = false;
    int hfeColumn = -1;
    std::optional<HfeCriterion> hfeCriterion;   // none without a loaded dialog

    static ParamCriteria read(const Form1& f)
    {
        ParamCriteria c;
        c.polColumn = f.col(QStringLiteral("Pol"));
        c.pol = f.optNPN->isChecked() ? f.profile().polarityFirst : f.profile().polaritySecond;
        c.darColumn = f.col(QStringLiteral("Dar"));
        c.dar = f.chkDarl->value() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        const std::tuple<VbComboBox*, VbLabel*, QString> numeric[] = {{f.cboU, f.lblU, QStringLiteral("U")},
                                                                      {f.cboI, f.lblI, QStringLiteral("I")},
                                                                      {f.cboP, f.lblP, QStringLiteral("P")}};
        for (const auto& [box, label, name] : numeric) {
            const QString text = box->text();
            if (text == QLatin1String("NONE"))
                continue;
            c.numeric[c.numericCount++] = {f.col(name), criterionValue(text), operatorOf(label->caption())};
        }
        if (const QString text = f.cboCase->text(); text != QLatin1String("NONE")) {
            c.caseActive = true;
            c.caseColumn = f.col(QStringLiteral("Geh"));
            c.caseText = text;
        }
        if (const QString text = f.lblAbb2->caption(); text != QLatin1String("NONE")) {
            c.pictureActive = true;
            c.pictureColumn = f.col(QStringLiteral("Abb"));
            c.picture = text;
        }
        c.hfe = f.chkHFE->value() != 0;
        c.hfeColumn = f.col(QStringLiteral("Hfe"));
        if (const FormHFE* dialog = c.hfe ? FormHFE::existing() : nullptr)
            c.hfeCriterion = dialog->criterion();
        return c;
    }

    // Field k of the record at row (an existing row); empty when the record lacks it.
    static const QString& fieldOf(const RecordListModel& records, int row, int k)
    {
        static const QString none;
        const std::vector<QString>& fields = records.item(row).fields;
        return k < 0 || static_cast<size_t>(k) >= fields.size() ? none : fields[static_cast<size_t>(k)];
    }

    // The current-gain test of CheckHFE without its effects on the window; for a row that
    // passed the other tests.
    bool hfePasses(const RecordListModel& records, int row) const
    {
        const QString& value = fieldOf(records, row, hfeColumn);
        return hfeCriterion && !value.isEmpty() && hfeMatches(*hfeCriterion, value);
    }

    // The tests of every criterion but the current gain; false for a row out of range.
    // The tests have no effects, so the text compares go before the number conversions.
    bool passes(const RecordListModel& records, int row) const
    {
        if (row < 0 || row >= records.count())
            return false;
        auto field = [&](int k) -> const QString& { return fieldOf(records, row, k); };
        if (polColumn >= 0 && field(polColumn) != pol)
            return false;
        if (darColumn >= 0 && field(darColumn) != dar)
            return false;
        if (caseActive && field(caseColumn) != caseText)
            return false;
        if (pictureActive && field(pictureColumn) != picture)
            return false;
        for (int i = 0; i < numericCount; ++i) {
            if (!compareValue(field(numeric[i].column), numeric[i].value, numeric[i].op))
                return false;
        }
        return true;
    }
};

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
bool testRecord(Form1& f, const ParamCriteria& criteria, int row, ShownHfe& shownHfe)
{
    if (!criteria.passes(*f.ListView1->records(), row))
        return false;
    if (criteria.hfe) {
        shownHfe.tested = row;
        return criteria.hfePasses(*f.ListView1->records(), row);
    }
    return true;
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
    for (QWidget* w : std::initializer_list<QWidget*>{List1, cboU, cboI, cboP, cboCase, lblAbb2, chkHFE, chkDarl, chk100, optNPN, optPNP, cmdAbb2})
        w->setEnabled(false);
    ListView1->hide();
    Frame3->setEnabled(false);
    setTopMenusEnabled(false);
    List1->Clear();
    ClearFields();

    lblPrintPol->setCaption(optNPN->isChecked() ? m_profile.polarityFirst : m_profile.polaritySecond);
    lblPrintU->setCaption(printCriterion(cboU, lblU, "V"));
    lblPrintI->setCaption(printCriterion(cboI, lblI, "A"));
    lblPrintP->setCaption(printCriterion(cboP, lblP, "W"));
    lblPrintCase->setCaption(cboCase->text());
    lblPrintPic->setCaption(lblAbb2->caption());
    const FormHFE* hfe = FormHFE::existing();
    lblPrintHFE->setCaption(chkHFE->value() != 0 && hfe ? hfe->txtHFE->text() : QStringLiteral("NONE"));
    lblPrintDarl->setCaption(chkDarl->value() != 0 ? QStringLiteral("Yes") : QStringLiteral("No"));

    StopSearch = 0;
    m_scanRow = 0;
    // The panel's controls are locked during a run, but handlers that run inside the
    // yields may still change the criteria: they are read again after each pass.
    ShownHfe shownHfe{*this};
    SearchHits hits(List1);
    hits.setBeforeEvents([&shownHfe] { shownHfe.show(); });
    ParamCriteria criteria;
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
            criteria = ParamCriteria::read(*this);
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
        lblCount->setCaption(hits == 1 ? QString::fromUtf8(texts->oneHit)
                                       : format(static_cast<double>(hits), u"#,##0") + QString::fromUtf8(texts->hits));
        cmdPSuch->setCaption(QString::fromUtf8(texts->idle));
    }
    Frame3->setEnabled(true);
    ListView1->setVisible(fullView());
    for (QWidget* w : std::initializer_list<QWidget*>{cboU, cboI, cboP, cboCase, lblAbb2, chkHFE, chkDarl, chk100, optNPN, optPNP, cmdAbb2})
        w->setEnabled(true);
    setTopMenusEnabled(true);
    List1->setEnabled(true);
    Timer2->setEnabled(false);
    lblAVI->setCaption(QString());
}

} // namespace dbcore
