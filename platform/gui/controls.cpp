#include "platform/gui/controls.h"

#include "platform/core/cp1252.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <limits>

namespace platform {

QColor systemColor(int index)
{
    switch (index) {
    case 4: case 15: return QColor(192, 192, 192);         // menu, button face
    case 3: case 12: case 16: return QColor(128, 128, 128); // inactive caption, app workspace, shadow
    case 5: case 9: case 14: case 20: return QColor(255, 255, 255);
    case 7: case 8: return QColor(0, 0, 0);
    case 13: return QColor(0, 0, 128);
    case 24: return QColor(255, 255, 225);
    default: return QColor(192, 192, 192);
    }
}

QColor vbColor(quint32 value)
{
    if (value & 0x80000000u)
        return systemColor(static_cast<int>(value & 0xFFu));
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool pressDefaultButton(QWidget* form, QKeyEvent* e, QAbstractButton* defaultButton)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    if (auto* b = qobject_cast<QPushButton*>(form->focusWidget()); b && b->isEnabled() && b->isVisible()) {
        b->click();
        return true;
    }
    if (defaultButton && defaultButton->isEnabled() && defaultButton->isVisible()) {
        defaultButton->click();
        return true;
    }
    return false;
}

int typedCharacter(int keyAscii, const KeyFilter& filter)
{
    int k = keyAscii;
    if (filter)
        filter(k);
    if (k == 8 || k == 13)
        return k;
    if (k <= 0 || k > 0xFFFF || !isAnsi(QChar(k)))
        return 0;
    return k;
}

std::optional<QString> wholeEntry(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                  bool multiLine)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (multiLine && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            out += c;
            continue;
        }
        if (!c.isPrint())
            return std::nullopt;
        const int k = typedCharacter(c.unicode(), filter);
        if (k == 0 || k == 8 || k == 13)
            return std::nullopt;
        out += QChar(k);
    }
    if (limit > 0 && keptChars + out.size() > limit)
        return std::nullopt;
    return out;
}

namespace {

std::function<void()>& refusedAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace

void entryRefused()
{
    if (refusedAction())
        refusedAction()();
    else
        QApplication::beep();
}

void setEntryRefusedAction(std::function<void()> action) { refusedAction() = std::move(action); }

std::optional<QString> takeWhole(QStringView text, const KeyFilter& filter, int limit, qsizetype keptChars,
                                 bool multiLine)
{
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QString> taken = wholeEntry(text, filter, limit, keptChars, multiLine);
    if (!taken)
        entryRefused();
    return taken;
}

QString literalCaption(const QString& data)
{
    QString out = data;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString stripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            out += caption[i];
        } else if (caption[i] != QLatin1Char('&')) {
            out += caption[i];
        }
    }
    return out;
}

void setBackColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

static Qt::Alignment toQt(VbAlign a)
{
    switch (a) {
    case VbAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case VbAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// ---- VbLabel

VbLabel::VbLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    showCaption();
    emit Change();
}

void VbLabel::setUseMnemonic(bool on)
{
    m_useMnemonic = on;
    showCaption();
}

// The label's own text is what it shows, ampersands taken out where they mark a
// mnemonic; paintEvent then underlines the marked characters.
void VbLabel::showCaption()
{
    setText(m_useMnemonic ? stripMnemonic(m_caption) : m_caption);
    refit();
}

void VbLabel::paintEvent(QPaintEvent* e)
{
    if (!m_useMnemonic || !m_caption.contains(QLatin1Char('&'))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, r, flags, palette(), isEnabled(), m_caption, foregroundRole());
}

void VbLabel::setAlignment(VbAlign a)
{
    Qt::Alignment al = toQt(a);
    al &= ~Qt::AlignVertical_Mask;
    QLabel::setAlignment(al | Qt::AlignTop);
}

void VbLabel::setBorderSingle(bool on)
{
    setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(on ? 1 : 0);
    if (on)
        setMargin(1);
}

void VbLabel::setTransparent(bool on) { setAutoFillBackground(!on); }

void VbLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    refit();
}

void VbLabel::refit()
{
    if (m_autoSize)
        resize(sizeHint());
}

void VbLabel::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    QLabel::mousePressEvent(e);
}

void VbLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (m_pressed) {
        m_pressed = false;
        if (rect().contains(e->position().toPoint()))
            emit Click();
    }
}

void VbLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    // The move is the label's alone: passed on, it would also run the container's
    // MouseMove, which often undoes what the label's did.
    e->accept();
    emit MouseMove();
}

namespace {

// The character code a key press types: Backspace 8, Enter 13, a printable character its
// code; 0 for every other key (arrows, Delete, shortcuts), which no key filter sees.
int typedKeyAscii(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace)
        return 8;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return e->text().at(0).unicode();
    return 0;
}

} // namespace

bool accessKeyPress(const QKeyEvent* e)
{
    return (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty() &&
           e->text().at(0).isPrint();
}

QAction* pasteAction(const QMenu* editMenu)
{
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : editMenu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return a;
    return nullptr;
}

namespace {

// Shows a line edit's own context menu with its Paste going to paste instead.
void execEditMenu(QLineEdit* edit, QContextMenuEvent* e, const std::function<void()>& paste)
{
    QMenu* menu = edit->createStandardContextMenu();
    if (QAction* action = pasteAction(menu)) {
        action->disconnect();
        QObject::connect(action, &QAction::triggered, edit, paste);
    }
    menu->exec(e->globalPos());
    delete menu;
}

// A drop into a line edit under the entry rule: text moved within the field is the
// field's own and left to it (false); any other text is inserted where it is dropped
// when the rule takes it, and refused otherwise.
bool dropWhole(QLineEdit* edit, QDropEvent* e, const KeyFilter& filter, int limit)
{
    if (e->source() == edit && e->dropAction() == Qt::MoveAction)
        return false;
    std::optional<QString> t;
    if (!edit->isReadOnly() && e->mimeData()->hasText())
        t = takeWhole(e->mimeData()->text(), filter, limit, edit->text().size());
    if (!t) {
        e->ignore();
        return true;
    }
    edit->deselect();
    edit->setCursorPosition(edit->cursorPositionAt(e->position().toPoint()));
    edit->insert(*t);
    e->acceptProposedAction();
    edit->setFocus(Qt::MouseFocusReason);
    return true;
}

// The text a middle click pastes where the platform has a selection clipboard; nullopt
// for any other click.
std::optional<QString> selectionPaste(const QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
        return std::nullopt;
    return QApplication::clipboard()->text(QClipboard::Selection);
}

// An input method's commit that replaces nothing and leaves no composition behind.
bool plainCommit(const QInputMethodEvent* e)
{
    return !e->commitString().isEmpty() && e->preeditString().isEmpty() && e->replacementLength() == 0;
}

} // namespace

// ---- VbTextBox

VbTextBox::VbTextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(true);
    // Qt cuts any text longer than its default 32,767 characters, also text set by code; a
    // box here never cuts what it is given (a typing limit is setTypingLimit's).
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &VbTextBox::Change);
}

void VbTextBox::setText(const QString& t) { QLineEdit::setText(t); }

QString VbTextBox::storedText() const
{
    QString t = QLineEdit::text();
    for (QChar& c : t)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return t;
}

void VbTextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    emit GotFocus();
}

void VbTextBox::setAlignment(VbAlign a) { QLineEdit::setAlignment(toQt(a)); }

void VbTextBox::enterWhole(const QString& text)
{
    if (isReadOnly())
        return;
    if (const std::optional<QString> t = takeWhole(text, keyPress, m_limit, QLineEdit::text().size() - selectedText().size()))
        insert(*t);
}

void VbTextBox::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        enterWhole(QApplication::clipboard()->text());
        return;
    }
    if (accessKeyPress(e)) {
        e->ignore();
        return;
    }
    const int original = typedKeyAscii(e);
    if (original == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int key = typedCharacter(original, keyPress);
    if (key == 0)
        return;
    if (key == 8 || key == 13) {
        if (key == original) {
            if (key == 13)
                e->ignore();   // Enter goes on to the window (its default button)
            else
                QLineEdit::keyPressEvent(e);
        }
        return;
    }
    if (isReadOnly() || (m_limit > 0 && QLineEdit::text().size() - selectedText().size() >= m_limit))
        return;
    insert(QString(QChar(key)));
}

void VbTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    execEditMenu(this, e, [this] { enterWhole(QApplication::clipboard()->text()); });
}

void VbTextBox::dropEvent(QDropEvent* e)
{
    if (!dropWhole(this, e, keyPress, m_limit))
        QLineEdit::dropEvent(e);
}

void VbTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (const std::optional<QString> selection = selectionPaste(e)) {
        deselect();
        enterWhole(*selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void VbTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (!plainCommit(e)) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    enterWhole(e->commitString());
    e->accept();
}

// ---- VbComboBox

VbComboBox::VbComboBox(Style style, QWidget* parent) : QComboBox(parent), m_style(style)
{
    setEditable(style == Style::DropDownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    {
        QSignalBlocker block(this);
        setCurrentIndex(-1);
    }
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
    if (isEditable()) {
        connect(this, &QComboBox::editTextChanged, this, &VbComboBox::Change);
        lineEdit()->installEventFilter(this);
        lineEdit()->setMaxLength(std::numeric_limits<int>::max());   // as VbTextBox: only typing is limited
    }
    // view() makes the list's popup, which filters the list's keys itself; a filter
    // installed afterwards sees them first.
    view()->installEventFilter(this);
}

void VbComboBox::AddItem(const QString& item)
{
    QSignalBlocker block(this);
    const int index = currentIndex();
    const QString edit = isEditable() ? currentText() : QString();
    addItem(item);
    setCurrentIndex(index);
    if (isEditable())
        setEditText(edit);
}

void VbComboBox::Clear()
{
    QSignalBlocker block(this);
    const QString edit = isEditable() ? currentText() : QString();
    clear();
    if (isEditable())
        setEditText(edit);
}

void VbComboBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return;
    const QString before = currentText();
    {
        QSignalBlocker block(this);
        setCurrentIndex(i);
        if (i == -1 && isEditable())
            setEditText(QString());
    }
    if (isEditable() && currentText() != before)
        emit Change();
    emit Click();
}

void VbComboBox::setText(const QString& t)
{
    if (isEditable()) {
        setEditText(t);
        return;
    }
    const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        setListIndex(i);
}

void VbComboBox::setTypingLimit(int chars) { m_limit = chars; }

QRect VbComboBox::textRect() const
{
    if (isEditable()) {
        // A line edit keeps two pixels free on either side of its text.
        constexpr int kEditMargin = 2;
        const QLineEdit* edit = lineEdit();
        const QMargins m = edit->textMargins();
        return edit->contentsRect().marginsRemoved(m).adjusted(kEditMargin, 0, -kEditMargin, 0)
            .translated(edit->pos());
    }
    // A list's text starts one pixel into its field, as in the classic drop-down list.
    constexpr int kListMargin = 1;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.editable = true;
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
        .adjusted(kListMargin, 0, -kListMargin, 0);
}

void VbComboBox::paintEvent(QPaintEvent* e)
{
    if (isEditable()) {
        QComboBox::paintEvent(e);
        return;
    }
    // A drop-down list looks like the editable boxes: a flat field in its back colour
    // with the drop-down button beside it, the text highlighted while it has the focus.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.editable = true;
    opt.state &= ~QStyle::State_HasFocus;
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.fillRect(field, palette().color(group, QPalette::Base));
    const QString shown = currentText();
    QColor ink = palette().color(group, QPalette::Text);
    if (hasFocus() && !shown.isEmpty()) {
        const int w = qMin(fontMetrics().horizontalAdvance(shown) + 2, field.width());
        p.fillRect(QRect(field.left(), field.top(), w, field.height()).adjusted(0, 1, 0, -1),
                   palette().color(group, QPalette::Highlight));
        ink = palette().color(group, QPalette::HighlightedText);
    }
    p.setPen(ink);
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void VbComboBox::setBackColor(const QColor& c)
{
    platform::setBackColor(this, c);
    if (isEditable())
        platform::setBackColor(lineEdit(), c);
}

// The focused widget is the combo box itself: it receives the keys and hands those it does
// not use to its edit field directly, past any event filter. So typed keys are filtered
// here, and in the edit field's filter for keys sent to the field itself; either way a
// key passes through typedKey once.
bool VbComboBox::eventFilter(QObject* o, QEvent* e)
{
    // Return, Enter and Esc in the open list pick the entry or close the list, and nothing
    // more: claimed here, they never reach the window's default or cancel button.
    if (o == view() && e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            e->accept();
        return false;
    }
    if (isEditable() && o == lineEdit()) {
        switch (e->type()) {
        case QEvent::KeyPress:
            return m_locked || typedKey(static_cast<QKeyEvent*>(e));
        case QEvent::InputMethod:
            return m_locked || typedText(static_cast<QInputMethodEvent*>(e));
        case QEvent::ContextMenu:
            if (!m_locked)
                editContextMenu(static_cast<QContextMenuEvent*>(e));
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (!m_locked)
                break;
            e->ignore();
            return true;
        case QEvent::Drop:
            if (!m_locked)
                return dropWhole(lineEdit(), static_cast<QDropEvent*>(e), keyPress, m_limit);
            e->ignore();
            return true;
        case QEvent::MouseButtonRelease:
            if (const std::optional<QString> selection = selectionPaste(static_cast<QMouseEvent*>(e))) {
                if (!m_locked) {
                    lineEdit()->deselect();
                    enterWhole(*selection);
                }
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(o, e);
}

bool VbComboBox::typedKey(QKeyEvent* ke)
{
    if (ke->matches(QKeySequence::Paste)) {
        pasteWhole();
        return true;
    }
    if (accessKeyPress(ke))
        return true;
    const int original = typedKeyAscii(ke);
    if (original == 0)
        return false;
    const int key = typedCharacter(original, keyPress);
    if (key == 0)
        return true;
    if (key == 8 || key == 13)
        return key != original;   // unchanged: the edit field or the combo handles it
    const QLineEdit* le = lineEdit();
    if (m_limit <= 0 || le->text().size() - le->selectedText().size() < m_limit)
        lineEdit()->insert(QString(QChar(key)));
    return true;
}

bool VbComboBox::typedText(QInputMethodEvent* ie)
{
    if (!plainCommit(ie))
        return false;
    enterWhole(ie->commitString());
    return true;
}

void VbComboBox::enterWhole(const QString& text)
{
    QLineEdit* le = lineEdit();
    if (const std::optional<QString> t = takeWhole(text, keyPress, m_limit, le->text().size() - le->selectedText().size()))
        le->insert(*t);
}

void VbComboBox::pasteWhole() { enterWhole(QApplication::clipboard()->text()); }

void VbComboBox::editContextMenu(QContextMenuEvent* e)
{
    execEditMenu(lineEdit(), e, [this] { pasteWhole(); });
}

void VbComboBox::keyPressEvent(QKeyEvent* e)
{
    if (m_locked) {
        e->accept();
        return;
    }
    if (isEditable() && typedKey(e)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void VbComboBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (m_locked || (isEditable() && typedText(e))) {
        e->accept();
        return;
    }
    QComboBox::inputMethodEvent(e);
}

void VbComboBox::mousePressEvent(QMouseEvent* e)
{
    if (m_locked) {
        e->accept();
        return;
    }
    QComboBox::mousePressEvent(e);
}

void VbComboBox::wheelEvent(QWheelEvent* e)
{
    if (m_locked) {
        e->accept();
        return;
    }
    QComboBox::wheelEvent(e);
}

void VbComboBox::showPopup()
{
    if (!m_locked)
        QComboBox::showPopup();
}

// ---- check box, option button

VbCheckBox::VbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

void VbCheckBox::setForeColor(const QColor& c)
{
    m_foreColor = c;
    update();
}

void VbCheckBox::paintEvent(QPaintEvent* e)
{
    if (!m_foreColor.isValid()) {
        QCheckBox::paintEvent(e);
        return;
    }
    // The style draws the tick in the text colour: the box is drawn with the widget's
    // palette, the caption with the fore colour (a disabled caption stays greyed).
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QStyleOptionButton box = opt;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        label.palette.setColor(g, QPalette::WindowText, m_foreColor);
    p.drawControl(QStyle::CE_CheckBoxLabel, label);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

VbOptionButton::VbOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

void VbOptionButton::setValue(bool v)
{
    if (v && isChecked()) {
        emit Click();
        return;
    }
    setChecked(v);
}

// ---- frame

VbFrame::VbFrame(QWidget* parent) : QWidget(parent)
{
    m_captionFont = font();
}

void VbFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(m_captionFont);
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    const QColor dark = systemColor(16), light = systemColor(20);
    // Etched rectangle: a dark line with a light one inside it.
    p.setPen(dark);
    p.drawRect(0, top, width() - 2, height() - top - 2);
    p.setPen(light);
    p.drawLine(1, top + 1, width() - 3, top + 1);
    p.drawLine(1, top + 1, 1, height() - 3);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, top, width() - 1, height() - 1);
    if (!m_caption.isEmpty()) {
        const int w = fm.horizontalAdvance(m_useMnemonic ? stripMnemonic(m_caption) : m_caption);
        p.fillRect(QRect(6, 0, w + 4, fm.height()), palette().color(QPalette::Window));
        p.setFont(m_captionFont);
        p.setPen(m_captionColor);
        const int mnemonic = m_useMnemonic ? int(Qt::TextShowMnemonic) : 0;
        p.drawText(QRect(8, 0, w + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop | mnemonic, m_caption);
    }
}

void VbFrame::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    emit MouseMove();
}

// ---- command button

VbCommandButton::VbCommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

QRect VbCommandButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

void VbCommandButton::paintEvent(QPaintEvent* e)
{
    if (!icon().isNull() || text().isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, captionRect(), flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void VbCommandButton::setPicture(const QImage& picture)
{
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
}

// ---- picture

VbPicture::VbPicture(QWidget* parent) : QWidget(parent) {}

bool VbPicture::loadPicture(const QString& path)
{
    QImage img;
    if (!img.load(path))
        return false;
    setPicture(img);
    return true;
}

void VbPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.isValid())
        p.fillRect(rect(), m_back);
    if (!m_picture.isNull()) {
        if (m_stretch)
            p.drawImage(rect(), m_picture);
        else
            p.drawImage(QPoint(m_border ? 2 : 0, m_border ? 2 : 0), m_picture);
    }
    if (m_border) {
        p.setPen(systemColor(16));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(0, 0, 0));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(systemColor(20));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
}

void VbPicture::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

// ---- scroll bar

VbScrollBar::VbScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { emit Change(); });
}

// ---- line

VbLine::VbLine(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color)
    : QWidget(parent), m_color(color)
{
    // Coordinates in pixels, inclusive; one pixel thick.
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

// ---- timer

VbTimer::VbTimer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs)
{
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::Timer);
}

void VbTimer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

void VbTimer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void VbTimer::restart()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

} // namespace platform
