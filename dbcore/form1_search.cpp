// The parameter-search criteria panel and the parameter search run.
#include "dbcore/form1.h"
#include "dbcore/langtable.h"
#include "dbcore/formhfe.h"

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
    const std::optional<double> v = parseDataNumber(text);
    return v ? static_cast<float>(*v) : 0.0f;
}

bool compareValue(const QString& recordValue, float criterion, Op op)
{
    const std::optional<double> v = parseDataNumber(recordValue);
    if (!v)
        return false;
    const float value = static_cast<float>(*v);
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

bool Form1::paramTestsPass(int row)
{
    const RecordListModel* records = ListView1->records();
    if (row < 0 || row >= records->count())
        return false;
    auto field = [&](const char* name) {
        const int k = col(QString::fromLatin1(name));
        return k < 0 ? QString() : records->field(row, k);
    };
    if (col(QStringLiteral("Pol")) >= 0) {
        const QString pol = field("Pol");
        if (optNPN->isChecked() ? pol != QLatin1String("npn") : pol != QLatin1String("pnp"))
            return false;
    }
    if (col(QStringLiteral("Dar")) >= 0) {
        if (field("Dar") != (chkDarl->value() != 0 ? QLatin1String("Yes") : QLatin1String("No")))
            return false;
    }
    const std::tuple<VbComboBox*, VbLabel*, const char*> numeric[] = {{cboU, lblU, "U"}, {cboI, lblI, "I"}, {cboP, lblP, "P"}};
    for (const auto& [box, label, name] : numeric) {
        if (box->text() == QLatin1String("NONE"))
            continue;
        if (!compareValue(field(name), criterionValue(box->text()), operatorOf(label->caption())))
            return false;
    }
    if (cboCase->text() != QLatin1String("NONE") && field("Geh") != cboCase->text())
        return false;
    if (lblAbb2->caption() != QLatin1String("NONE") && field("Abb") != lblAbb2->caption())
        return false;
    if (chkHFE->value() != 0) {
        CheckHFE();
        doEvents();
        if (Text2->text() != QLatin1String("OK"))
            return false;
    }
    return true;
}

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

    lblPrintPol->setCaption(optNPN->isChecked() ? QStringLiteral("npn") : QStringLiteral("pnp"));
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
    PacedYield yield;
    bool first = true;
    while (true) {
        const bool goOn = first ? doEvents() : yield();
        first = false;
        if (!goOn)
            return;
        const int count = ListView1->records()->count();
        if (StopSearch == 1 || m_scanRow >= count)
            break;
        if (paramTestsPass(m_scanRow)) {
            List1->AddItem(ListView1->records()->text(m_scanRow));
            if (chk100->value() != 0 && List1->ListCount() >= 100)
                break;
        }
        if (m_scanRow + 1 >= ListView1->records()->count())
            break;
        ++m_scanRow;
    }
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
