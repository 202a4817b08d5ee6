// The drop-down list and the editable drop-down under the entry rule.
#include "platform/gui/controlparts.h"

#include "platform/core/regional.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Where a number falls among the numbers of a box's list, in the list's own order (rising
// or falling as its first and last numbers run); items that are no number take no part.
// Each is an item's index.
struct ValuePlace {
    int before;   // the last number before the value; the first number when none is
    int at;       // a number equal to the value, else the first after it; the last number when none is
    int after;    // the first number after the value; the last number when none is
};

// The place of the number an editable box shows that is no item of its list (the caller
// knows it is none); nullopt when it shows no number or its list holds none. The boxes'
// lists and their typing write numbers with a decimal comma or point and no grouping.
std::optional<ValuePlace> typedValuePlace(const QComboBox& box)
{
    if (!box.isEditable())
        return std::nullopt;
    const std::optional<double> value = parseDataNumber(box.currentText());
    if (!value)
        return std::nullopt;
    std::vector<std::pair<int, double>> numbers;
    for (int i = 0; i < box.count(); ++i)
        if (const std::optional<double> item = parseDataNumber(box.itemText(i)))
            numbers.emplace_back(i, *item);
    if (numbers.empty())
        return std::nullopt;
    const double order = numbers.front().second > numbers.back().second ? -1.0 : 1.0;
    const double key = order * *value;
    const auto notBefore = std::find_if(numbers.begin(), numbers.end(),
                                        [&](const auto& n) { return order * n.second >= key; });
    const auto after = std::find_if(notBefore, numbers.end(), [&](const auto& n) { return order * n.second > key; });
    const auto indexOr = [&](auto it, int none) { return it == numbers.end() ? none : it->first; };
    return ValuePlace{notBefore == numbers.begin() ? numbers.front().first : std::prev(notBefore)->first,
                      indexOr(notBefore, numbers.back().first), indexOr(after, numbers.back().first)};
}

// The step through the list a key makes, as the combo box reads it: -1 to the item before,
// 1 to the one after, 0 for none (Alt+Down opens the list, Ctrl with an arrow is the edit
// field's).
int keyStep(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        return e->modifiers() & Qt::ControlModifier ? 0 : -1;
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_Down:
        return e->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? 0 : 1;
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

} // namespace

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
        // Qt's editable box also reports an item as activated when editing ends (Enter, the
        // focus leaving) on a text equal to that item. Here Click is a pick from the list, by
        // the list, a key step or the wheel; typing is Change, and ending it is nothing.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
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
    // The closed list keeps the item it stood on as its current one, and Qt's accessibility
    // reports a list's current item as focused, shown or not: a screen reader would hear an
    // item of a closed list focused beside the box that has the keyboard. The closed list
    // forgets it, after the list has handed its pick on (the box's own item stays;
    // showPopup puts the list on it again).
    if (o == view() && e->type() == QEvent::Hide) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!view()->isVisible() && view()->selectionModel())
                    view()->selectionModel()->clearCurrentIndex();
            },
            Qt::QueuedConnection);
        return false;
    }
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
    if (const int direction = keyStep(e)) {
        const int shown = shownItem();
        if (shown < 0 && stepFromTypedValue(direction)) {
            e->accept();
            return;
        }
        standOnItem(shown);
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
    // The wheel steps as the keys do, where the style lets it step at all.
    const int shown = shownItem();
    const int turn = e->angleDelta().y();
    if (shown < 0 && turn != 0 && styleHintOn(QStyle::SH_ComboBox_AllowWheelScrolling) && !view()->isVisible()
        && stepFromTypedValue(turn > 0 ? -1 : 1)) {
        e->accept();
        return;
    }
    standOnItem(shown);
    QComboBox::wheelEvent(e);
}

void VbComboBox::showPopup()
{
    if (m_locked)
        return;
    const int shown = shownItem();
    standOnItem(shown);
    QComboBox::showPopup();
    if (shown < 0)
        markTypedValue();
}

int VbComboBox::shownItem() const
{
    return isEditable() ? findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

bool VbComboBox::styleHintOn(QStyle::StyleHint hint) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->styleHint(hint, &opt, this) != 0;
}

// Text set by code or typed leaves the list where it was; a step through the list, the
// wheel or the opened list then go from the item the box shows, when it shows one.
void VbComboBox::standOnItem(int shown)
{
    if (shown < 0 || shown == currentIndex())
        return;
    QSignalBlocker block(this);
    setCurrentIndex(shown);
}

// A number the box shows that is no item steps from its own place in the list, not from
// the item the list last stood on. The caller knows the box shows no item.
bool VbComboBox::stepFromTypedValue(int direction)
{
    const std::optional<ValuePlace> place = typedValuePlace(*this);
    if (!place)
        return false;
    const int target = direction < 0 ? place->before : place->after;
    // The box shows the item (Change) and the step picks it (Click), as the combo box's own
    // step from a shown item does.
    setCurrentIndex(target);
    emit activated(target);
    emit textActivated(itemText(target));
    return true;
}

// The opened list stands on the item a Down would step to (or on the number's equal), so
// that Enter takes it and Up reaches the item before the number. The caller knows the box
// shows no item.
void VbComboBox::markTypedValue()
{
    const std::optional<ValuePlace> place = typedValuePlace(*this);
    if (!place)
        return;
    const QModelIndex item = model()->index(place->at, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(item);
    view()->scrollTo(item, styleHintOn(QStyle::SH_ComboBox_Popup) ? QAbstractItemView::PositionAtCenter
                                                                   : QAbstractItemView::EnsureVisible);
}

} // namespace platform
