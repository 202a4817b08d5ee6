// Record editing (edit, new, delete), display and edit mode of the detail area, the key
// filters of the detail boxes and the stock quantity with its store button.
#include "dbcore/form1.h"
#include "appframe/failuretexts.h"
#include "dbprofile/langtable.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"

#include <QDir>
#include <cmath>

namespace dbcore {

using namespace platform;

namespace {

bool isDigit(int key) { return key >= '0' && key <= '9'; }

const MessageText kTypeMissing[] = {
    {"DE", "Type fehlt", "Es ist keine Type des Bauteils angegeben."},
    {"FR", "Il manque le type", "Pas de type de composant."},
    {"NL", "Type ontbreekt", "Het type onderdeel is niet opgegeven."},
    {"UK", "Type missing", "No component type specified."},
};

// Writes the detail boxes into a record by the storing rules: every field, or only the
// quantity. Values typed or pasted into a box keep no TAB, CR or LF. For the shown record
// (shown not null) a list-backed field (polarity, package, Darlington, code list) is
// written only when its control no longer holds the choice the record view made, so a
// stored text that no choice matches stays as it is; a new record takes every choice.
void writeRecordFields(Form1& f, int row, bool quantityOnly, const Form1::ShownChoices* shown)
{
    RecordListModel* records = f.ListView1->records();
    auto put = [&](const QString& name, const QString& value) {
        const int k = f.col(name);
        if (k > 0)
            records->setSubItem(row, k, value);
    };
    const QString menge = f.txtMenge->storedText();
    const QString placeholder = f.profile().placeholder;
    if (!quantityOnly) {
        const bool first = f.optNPN1->isChecked();
        if (!shown || first != shown->first)
            put(QStringLiteral("Pol"), first ? f.profile().polarityFirst : f.profile().polaritySecond);
        if (!shown || f.cboDar->ListIndex() != shown->darIndex)
            put(QStringLiteral("Dar"), f.cboDar->text());
        put(QStringLiteral("U"), f.txtU->storedText());
        put(QStringLiteral("I"), f.txtI->storedText());
        put(QStringLiteral("P"), f.txtP->storedText());
        put(QStringLiteral("Hfe"), f.txthfe->storedText());
        put(QStringLiteral("Abb"), f.lblAbb->caption().isEmpty() ? placeholder : f.lblAbb->caption());
        if (!shown || f.cboCase2->ListIndex() != shown->caseIndex)
            put("Geh", f.cboCase2->text() == QLatin1String("NONE") ? QString() : f.cboCase2->text());
        put("Vergleichstypen", f.txtRep->storedText());
        const auto& codeLists = f.codeLists();
        for (size_t i = 0; i < codeLists.size(); ++i) {
            const int index = codeLists[i].detail->ListIndex();
            if (!shown || i >= shown->codeIndexes.size() || index != shown->codeIndexes[i]) {
                const int k = f.col(codeLists[i].spec->field);
                if (k > 0)
                    records->setSubItem(row, k, codeLists[i].detail->text());
            }
        }
        for (const Form1::NumericControls& c : f.numericControls)
            put(c.spec->field, c.detail->storedText());
    }
    put(QStringLiteral("Menge"), menge.isEmpty() ? QStringLiteral("0") : menge);
}

} // namespace

bool isStockQuantity(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void Form1::wireEditing()
{
    connect(M2Edit, &QAction::triggered, this, &Form1::M2Edit_Click);
    connect(M1New, &QAction::triggered, this, &Form1::M1New_Click);
    connect(M2Del, &QAction::triggered, this, &Form1::M2Del_Click);
    connect(cmdOK, &VbCommandButton::Click, this, &Form1::cmdOK_Click);
    connect(cmdOKNew, &VbCommandButton::Click, this, &Form1::cmdOKNew_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &Form1::cmdCancel_Click);
    connect(txtType, &VbTextBox::Change, this, &Form1::txtType_Change);
    connect(txtMenge, &VbTextBox::Change, this, &Form1::txtMenge_Change);
    connect(VScroll1, &VbScrollBar::Change, this, &Form1::VScroll1_Change);
    connect(cmdSafe, &VbCommandButton::Click, this, &Form1::cmdSafe_Click);
    txtType->keyPress = [this](int& k) { txtType_KeyPress(k); };
    txtU->keyPress = [this](int& k) { txtU_KeyPress(k); };
    txtI->keyPress = [this](int& k) { txtI_KeyPress(k); };
    txtP->keyPress = [this](int& k) { txtP_KeyPress(k); };
    txtRep->keyPress = [this](int& k) { txtRep_KeyPress(k); };
    txtMenge->keyPress = [this](int& k) { txtMenge_KeyPress(k); };
    for (const NumericControls& c : numericControls) {
        if (c.spec->decimal)
            c.detail->keyPress = [this](int& k) { txtI_KeyPress(k); };
        else
            c.detail->keyPress = [this](int& k) { txtU_KeyPress(k); };
    }
}

void Form1::UnlockFields()
{
    const QColor edit = vbColor(kEditBackground);
    txtPol->hide();
    for (VbOptionButton* o : {optNPN1, optPNP1}) {
        o->setEnabled(true);
        o->setVisible(m_profile.hasPolarity());
    }
    for (VbComboBox* c : {cboDar, cboCase2}) {
        c->setLocked(false);
        c->setBackColor(edit);
    }
    for (const CodeListBoxes& b : m_codeLists) {
        b.detail->setLocked(false);
        b.detail->setBackColor(edit);
    }
    for (VbTextBox* t : {txtU, txtI, txtP, txthfe, txtMenge, txtRep}) {
        t->setLocked(false);
        t->setBackColor(edit);
    }
    for (const NumericControls& c : numericControls) {
        c.detail->setLocked(false);
        c.detail->setBackColor(edit);
    }
    lblAbb->setBackColor(edit);
    lblAbb->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (m_profile.hasPictures()) {
        cmdAbb->show();
        cmdAbb->raise();
    }
    cmdOK->show();
    cmdCancel->show();
    ListView1->setEnabled(false);
    cmdSafe->setEnabled(false);
}

void Form1::LockFields()
{
    const QColor info = vbColor(kInfoBackground);
    txtPol->setVisible(m_profile.hasPolarity());
    for (VbOptionButton* o : {optNPN1, optPNP1}) {
        o->hide();
        o->setEnabled(false);
    }
    for (VbComboBox* c : {cboDar, cboCase2}) {
        c->setLocked(true);
        c->setBackColor(info);
    }
    for (const CodeListBoxes& b : m_codeLists) {
        b.detail->setLocked(true);
        b.detail->setBackColor(info);
    }
    for (VbTextBox* t : {txtU, txtI, txtP, txthfe, txtMenge, txtRep}) {
        t->setLocked(true);
        t->setBackColor(info);
    }
    for (const NumericControls& c : numericControls) {
        c.detail->setLocked(true);
        c.detail->setBackColor(info);
    }
    lblAbb->setBackColor(info);
    lblAbb->QLabel::setAlignment(Qt::AlignCenter);
    cmdAbb->hide();
    cmdOK->hide();
    cmdCancel->hide();
    ListView1->setEnabled(true);
}

void Form1::M2Edit_Click()
{
    // The menu offers it only while a record is shown.
    if (Frame1->caption().isEmpty())
        return;
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    UnlockFields();
    setTopMenusEnabled(false);
}

void Form1::M1New_Click()
{
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    ClearFields();
    Label2->show();
    txtType->show();
    UnlockFields();
    if (cboDar->ListCount() > 1)
        cboDar->setListIndex(1);
    for (const CodeListBoxes& b : m_codeLists)
        b.detail->setListIndex(b.spec->newRecordIndex);
    txtType->setFocus();
    txtType_Change();
    // cmdOKNew lies over cmdOK and is the only OK: cmdOK must take neither click nor key.
    cmdOK->hide();
    cmdOKNew->show();
    cmdOKNew->raise();
    if (m_profile.hasPictures()) {
        lblAbb->setCaption(m_profile.placeholder);
        const QString placeholder = picturePath(m_profile.placeholder);
        if (!placeholder.isEmpty())
            Picture1->loadPicture(placeholder);
    }
    setTopMenusEnabled(false);
}

bool Form1::editStoreShown(bool quantityOnly)
{
    setEnabled(false);
    RecordListModel* records = ListView1->records();
    bool ok = true;
    bool converted = false;
    const int row = lblIndex->caption().trimmed().toInt(&converted) - 1;
    if (converted && row >= 0 && row < records->count()) {
        writeRecordFields(*this, row, quantityOnly, &m_shownChoices);
        ok = lvw_WriteData(ListView1, dataFilePath());
    }
    doEvents();
    if (isEnding())
        return ok;
    leaveEditMode();
    return ok;
}

// Back to display mode after a record was stored: nothing shown, everything enabled.
void Form1::leaveEditMode()
{
    LockFields();
    ClearFields();
    Frame2->setEnabled(true);
    Frame3->setEnabled(true);
    setTopMenusEnabled(true);
    setEnabled(true);
    cmdSafe->setEnabled(true);
}

void Form1::cmdOK_Click()
{
    if (!editStoreShown(false) && !isEnding())
        reportWriteFailure();
}

void Form1::cmdOKNew_Click()
{
    if (txtType->text().isEmpty()) {
        const MessageText* table = m_profile.typeMissingMessage ? m_profile.typeMissingMessage : kTypeMissing;
        const MessageText& m = textsOrFirst(table, 4, langCode());
        MsgBox(QString::fromUtf8(m.text), vbOKOnly | vbInformation, QString::fromUtf8(m.title));
        txtType->setFocus();
        return;
    }
    setEnabled(false);
    RecordListModel* records = ListView1->records();
    // Sorting the list and then adding the record at the top puts the list in the order
    // that adding first and sorting after gives: the sorted list takes the record straight
    // to its place, before the records of equal type.
    records->setSorted(true);
    const int row = records->add(0, QString(), txtType->storedText());
    if (row >= 0) {
        writeRecordFields(*this, row, false, nullptr);
    }
    Label2->hide();
    txtType->hide();
    cmdOKNew->hide();
    const bool ok = lvw_WriteData(ListView1, dataFilePath());
    doEvents();
    if (isEnding())
        return;
    leaveEditMode();
    if (!ok)
        reportWriteFailure();
}

void Form1::cmdCancel_Click()
{
    Label2->hide();
    txtType->hide();
    cmdOKNew->hide();
    ListView1->records()->setSorted(true);
    Frame2->setEnabled(true);
    Frame3->setEnabled(true);
    doEvents();
    if (isEnding())
        return;
    LockFields();
    doEvents();
    if (isEnding())
        return;
    ClearFields();
    doEvents();
    if (isEnding())
        return;
    setTopMenusEnabled(true);
    cmdSafe->setEnabled(true);
}

void Form1::M2Del_Click()
{
    // Display mode only, with a shown record that is the selected one.
    if (Frame1->caption().isEmpty() || searchRunning())
        return;
    RecordListModel* records = ListView1->records();
    const int selected = ListView1->selectedRow();
    if (selected < 0 || selected >= records->count())
        return;
    const DeleteQuestion& d = textsOrFirst(m_profile.deleteQuestion, 4, langCode());
    const QString text = QString::fromUtf8(d.sentence) + QStringLiteral("\n\n") + QString::fromUtf8(d.start)
                         + QLatin1Char('"') + records->text(selected) + QLatin1Char('"') + QString::fromUtf8(d.end);
    if (MsgBox(text, vbYesNo | vbQuestion, QString::fromUtf8(d.title)) != vbYes)
        return;
    bool converted = false;
    const int row = lblIndex->caption().trimmed().toInt(&converted) - 1;
    const bool removed = converted && row >= 0 && row < records->count();
    if (removed)
        records->remove(row);
    ClearFields();
    lblIndex->setCaption(QString());
    if (removed && !lvw_WriteData(ListView1, dataFilePath()))
        reportWriteFailure();
}

void Form1::txtType_Change()
{
    cmdOKNew->setEnabled(m_profile.newRecordOkAlwaysEnabled || !txtType->text().isEmpty());
}

void Form1::txtType_KeyPress(int& keyAscii)
{
    if (keyAscii > 0 && keyAscii < 0x10000 && m_profile.typeDroppedKeys.contains(QChar(keyAscii)))
        keyAscii = 0;
}

void Form1::txtU_KeyPress(int& keyAscii)
{
    // Enter is no character: it goes on to the window's default button.
    if (!isDigit(keyAscii) && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

void Form1::txtI_KeyPress(int& keyAscii)
{
    if (keyAscii == '.')
        keyAscii = ',';
    if (!isDigit(keyAscii) && keyAscii != ',' && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

void Form1::txtP_KeyPress(int& keyAscii) { txtI_KeyPress(keyAscii); }

void Form1::txtRep_KeyPress(int& keyAscii)
{
    if (keyAscii == ' ')
        keyAscii = 0;
}

void Form1::txtMenge_KeyPress(int& keyAscii) { txtU_KeyPress(keyAscii); }

void Form1::txtMenge_Change()
{
    const double n = val(txtMenge->text());
    if (n >= -VScroll1->maximum() && n <= -VScroll1->minimum())
        VScroll1->setValue(-static_cast<int>(std::nearbyint(n)));
}

void Form1::VScroll1_Change()
{
    // The arrows count only a quantity that is a whole number from 0 to 9999; any other
    // text stays as it is.
    if (!isStockQuantity(txtMenge->text()))
        return;
    txtMenge->setText(QString::number(-VScroll1->value()));
}

void Form1::cmdSafe_Click()
{
    if (Frame1->caption().isEmpty() || searchRunning())
        return;
    QWidget* wait = openWaitBox();
    setEnabled(false);
    doEvents();
    const QString type = Frame1->caption();
    bool ok = true;
    if (!isEnding()) {
        ok = editStoreShown(true);
        doEvents();
    }
    if (!isEnding()) {
        txtSuch->setText(QString());
        const int limit = txtSuch->typingLimit();
        txtSuch->setText(limit > 0 ? upperCase(type).left(limit) : upperCase(type));
        doEvents();
    }
    if (!isEnding())
        setEnabled(true);
    closeWaitBox(wait);
    if (!isEnding() && !ok)
        reportWriteFailure();
}

void Form1::reportWriteFailure()
{
    const appframe::WriteFailure why = !dataFileWritable() ? appframe::WriteFailure::NotLoaded
                                       : m_lastWrite == dbdata::WriteStatus::ChangedOutside
                                           ? appframe::WriteFailure::ChangedOutside
                                           : appframe::WriteFailure::Failed;
    appframe::reportWriteFailure(langCode(), why, QDir::toNativeSeparators(dataFilePath()));
}

} // namespace dbcore
