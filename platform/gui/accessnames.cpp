#include "platform/gui/accessnames.h"

#include "platform/gui/controls.h"
#include "platform/gui/itemaccess.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The name this pass gave a widget, so that a later pass may replace it.
constexpr char kGivenName[] = "lumora_givenAccessibleName";
// Marks a working control that speaks nothing.
constexpr char kUnnamed[] = "lumora_unnamed";
// Marks a decoration a screen reader does not meet.
constexpr char kDecoration[] = "lumora_decoration";
// Marks a label a screen reader does not meet while it is blank.
constexpr char kBlankHidden[] = "lumora_blankHidden";
// Marks a label this pass made a combo box's buddy, as against a buddy the program chose.
constexpr char kGivenBuddy[] = "lumora_givenBuddy";
// How far a heading label may stand from the control it heads, in pixels.
constexpr int kAboveGap = 24;
constexpr int kLeftGap = 60;

std::function<QString(const QWidget*)>& nameSource()
{
    static std::function<QString(const QWidget*)> source;
    return source;
}

// The description this pass gave a widget, so that a later pass may replace it.
constexpr char kGivenDescription[] = "lumora_givenAccessibleDescription";

std::function<QString(const QWidget*)>& descriptionSource()
{
    static std::function<QString(const QWidget*)> source;
    return source;
}

// Gives a widget the description source's text for it unless the program described it
// itself; an empty text takes back what an earlier pass gave.
void describe(QWidget* w)
{
    const QString description = descriptionSource() ? descriptionSource()(w) : QString();
    const QString given = w->property(kGivenDescription).toString();
    if (description.isEmpty() && given.isEmpty())
        return;
    const QString current = w->accessibleDescription();
    if (!current.isEmpty() && current != given)
        return;
    if (current != description)
        w->setAccessibleDescription(description);
    w->setProperty(kGivenDescription, description);
}

class HeadingList : public QObject {
public:
    explicit HeadingList(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("lumora_headings")); }
    QList<Heading> headings;
};

const HeadingList* headingsOf(const QWidget* w)
{
    return w->findChild<HeadingList*>(QStringLiteral("lumora_headings"), Qt::FindDirectChildrenOnly);
}

// Gives a widget a name unless the program gave it one itself; an empty name takes back
// what an earlier pass gave.
void give(QWidget* w, const QString& name)
{
    const QString current = w->accessibleName();
    const QString given = w->property(kGivenName).toString();
    if (!current.isEmpty() && current != given)
        return;
    if (current != name)
        w->setAccessibleName(name);
    w->setProperty(kGivenName, name);
}

QString spoken(const QString& text) { return stripMnemonic(text).simplified(); }

void nameOne(QWidget* w);

// A label that heads a control, or may once it has a caption: each change of its caption
// names the control again.
void watch(const QLabel* label, QWidget* control)
{
    auto* caption = qobject_cast<const VbLabel*>(label);
    const QByteArray key = "lumora_heads_" + QByteArray::number(quintptr(control), 16);
    if (!caption || caption->property(key.constData()).toBool())
        return;
    const_cast<VbLabel*>(caption)->setProperty(key.constData(), true);
    QObject::connect(caption, &VbLabel::Change, control, [control] { nameOne(control); });
}

// A list or table a user reaches; a table's header speaks as part of its table and a combo
// box's drop-down list through the box.
bool isList(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QHeaderView*>(w) &&
           !w->inherits("QComboBoxListView");
}

// A hidden label this pass made to carry a combo box's caption (see captionCombo): it heads
// nothing itself.
constexpr char kCaptionCarrier[] = "lumora_caption_";
bool isCaptionCarrier(const QLabel* label) { return label->objectName().startsWith(QLatin1String(kCaptionCarrier)); }

// The caption that heads a control, and the label that shows it where a label does.
struct Caption {
    QString text;
    QLabel* label = nullptr;
};

// The caption that heads a control: a label the program made its buddy, else the nearest
// label or heading cell just above it or just left of it among its siblings (looked for again
// on every pass, so that a label whose caption came later heads the control from then on).
Caption headingOf(QWidget* control)
{
    const QWidget* window = control->window();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control && !label->text().isEmpty() && !isCaptionCarrier(label)
            && !label->property(kGivenBuddy).toBool())
            return {spoken(label->text()), label};
    QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    const QRect c = control->geometry();
    Caption best;
    int bestGap = std::numeric_limits<int>::max();
    auto consider = [&](int gap, const QString& caption, QLabel* label) {
        if (gap >= 0 && gap < bestGap && !caption.isEmpty()) {
            bestGap = gap;
            best = {caption, label};
        }
    };
    QList<std::tuple<int, QString, QLabel*>> behind;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden label still heads the hidden box beside it (both show in edit mode).
        if (sibling == control)
            continue;
        const QRect r = sibling->geometry();
        if (const HeadingList* list = headingsOf(sibling)) {
            const int gap = c.top() - r.bottom() - 1;
            if (gap > kAboveGap)
                continue;
            const int middle = c.center().x() - r.left();
            for (const Heading& h : list->headings)
                if (middle >= h.left && middle < h.left + h.width)
                    consider(gap, h.caption.simplified(), nullptr);
            continue;
        }
        auto* label = qobject_cast<QLabel*>(sibling);
        if (!label || isCaptionCarrier(label))
            continue;
        const QString caption = spoken(label->text());
        const bool overlapsAcross = r.left() <= c.right() && r.right() >= c.left();
        // A label that ends on the control's first row still stands above it.
        if (overlapsAcross && r.bottom() <= c.top() && c.top() - r.bottom() - 1 <= kAboveGap) {
            watch(label, control);
            consider(std::max(0, c.top() - r.bottom() - 1), caption, label);
        }
        const bool besideMiddle = r.top() <= c.center().y() && r.bottom() >= c.center().y();
        if (besideMiddle && r.right() < c.left() && c.left() - r.right() - 1 <= kLeftGap) {
            watch(label, control);
            consider(c.left() - r.right() - 1, caption, label);
        }
        // A text that begins above the control and runs on behind it (a wizard's page).
        if (overlapsAcross && r.top() < c.top() && r.bottom() > c.top()) {
            watch(label, control);
            behind.append({c.top() - r.top(), caption, label});
        }
    }
    if (best.text.isEmpty())
        for (const auto& [gap, caption, label] : behind)
            consider(gap, caption, label);
    // A box, list or scroll bar without a label of its own is headed by the caption of the
    // frame it stands in.
    const bool box = qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
                     qobject_cast<const QPlainTextEdit*>(control) || isList(control) ||
                     qobject_cast<const QAbstractSlider*>(control);
    if (const auto* frame = qobject_cast<const VbFrame*>(parent); frame && box && best.text.isEmpty()) {
        const QString caption = frame->useMnemonic() ? spoken(frame->caption()) : frame->caption().simplified();
        if (!caption.isEmpty())
            best = {caption, nullptr};
    }
    return best;
}

// Takes the box from the labels an earlier pass made its buddy, but `keep`: Qt speaks the
// first buddy it finds, so a box has one.
void dropGivenBuddies(QComboBox* box, const QLabel* keep)
{
    for (QLabel* label : box->window()->findChildren<QLabel*>())
        if (label != keep && label->buddy() == box && label->property(kGivenBuddy).toBool()) {
            label->setBuddy(nullptr);
            label->setProperty(kGivenBuddy, QVariant());
        }
}

// Qt's combo box speaks its current item as its name on this platform and takes its caption
// from a label whose buddy it is: the label that heads it becomes its buddy. A box headed by
// something else than a label of its own (a heading strip, the caption of the frame it stands
// in, its tooltip, the program's name for it) gets a hidden label that carries the caption.
void captionCombo(QComboBox* box, const Caption& heading, const QString& name)
{
    QWidget* parent = box->parentWidget();
    if (!parent)
        return;
    const QString key = QLatin1String(kCaptionCarrier) + QString::number(quintptr(box), 16);
    QLabel* hidden = parent->findChild<QLabel*>(key, Qt::FindDirectChildrenOnly);
    if (heading.label && (!heading.label->buddy() || heading.label->buddy() == box)) {
        if (heading.label->buddy() != box) {
            heading.label->setBuddy(box);
            heading.label->setProperty(kGivenBuddy, true);
        }
        dropGivenBuddies(box, heading.label);
        delete hidden;
        return;
    }
    dropGivenBuddies(box, nullptr);
    if (name.isEmpty()) {
        delete hidden;
        return;
    }
    if (!hidden) {
        hidden = new QLabel(parent);
        hidden->setObjectName(key);
        hidden->setGeometry(0, 0, 0, 0);
        hidden->hide();
        hidden->setBuddy(box);
        QObject::connect(box, &QObject::destroyed, hidden, &QObject::deleteLater);
    }
    // A buddy's text marks its mnemonic with "&": an ampersand of the caption is doubled.
    hidden->setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool isEntry(const QWidget* w)
{
    // A combo box's or spin box's own line edit speaks through its owner.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           isList(w) || qobject_cast<const QAbstractSlider*>(w);
}

// The name of a control that shows nothing to read: its tooltip, else the name source's
// text for it.
QString unreadName(const QWidget* w)
{
    QString name = w->toolTip().simplified();
    if (name.isEmpty() && nameSource())
        name = nameSource()(w);
    return name;
}

void nameOne(QWidget* w)
{
    describe(w);
    if (w->property(kUnnamed).toBool()) {
        give(w, QString());
        return;
    }
    if (const HeadingList* list = headingsOf(w)) {
        QStringList captions;
        for (const Heading& h : list->headings)
            if (!h.caption.simplified().isEmpty())
                captions << h.caption.simplified();
        give(w, captions.join(QStringLiteral(", ")));
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A caption is spoken by the button itself, and follows every change of it.
        give(w, spoken(button->text()).isEmpty() ? unreadName(w) : QString());
        return;
    }
    if (isEntry(w)) {
        // The program's own name for a box or list says what it holds, where a caption
        // near it may head something else.
        const QString own = nameSource() ? nameSource()(w) : QString();
        const Caption heading = own.isEmpty() ? headingOf(w) : Caption{};
        const QString name = !own.isEmpty() ? own : heading.text.isEmpty() ? unreadName(w) : heading.text;
        give(w, name);
        if (auto* box = qobject_cast<QComboBox*>(w))
            captionCombo(box, heading, name);
        return;
    }
    // A label that switches by keyboard speaks its caption, which is its state.
    if (auto* label = qobject_cast<VbLabel*>(w); label && label->keyboardSwitch()) {
        give(w, QString());
        return;
    }
    // Any other control the Tab key stops at (a picture that takes the focus) shows nothing
    // to read.
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
        give(w, unreadName(w));
}

// A frame whose caption is drawn by the frame speaks that caption, whatever it shows now.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(VbFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        const auto* frame = static_cast<const VbFrame*>(widget());
        return (frame->useMnemonic() ? stripMnemonic(frame->caption()) : frame->caption()).simplified();
    }
};

// A window keeps its title as its name while it is minimised (Qt would speak its icon text,
// which no window here sets).
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return widget()->windowTitle().remove(QStringLiteral("[*]"));
    }
};

// A label that switches by keyboard is a button whose name is its caption (its state) and
// whose press runs its Click.
class SwitchLabelAccessible : public QAccessibleWidget {
public:
    explicit SwitchLabelAccessible(VbLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("Click()"));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? spoken(static_cast<const VbLabel*>(widget())->caption()) : own;
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "Click");
    }
};

// A decoration is told to the bridge as not showing, whatever its kind; it speaks nothing.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// A label that carries nothing while it is blank (a name or unit that a later choice fills
// in): told to the bridge as not showing while blank, as its text once it has one.
class BlankLabelAccessible : public QAccessibleWidget {
public:
    explicit BlankLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (shown().isEmpty())
            s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? shown() : own;
    }

private:
    QString shown() const { return spoken(static_cast<const QLabel*>(widget())->text()); }
};

// A scroll bar that steps the number a box shows, as minus its value: the number is its
// value, from -Max to -Min, and the box's text the value's text.
class SpokenScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpokenScrollBarAccessible(VbScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const QLineEdit* box = bar()->spokenBox();
        return box ? box->text() : QString::number(-bar()->value());
    }
    QVariant currentValue() const override { return -bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(-value.toInt()); }
    QVariant maximumValue() const override { return -bar()->minimum(); }
    QVariant minimumValue() const override { return -bar()->maximum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    VbScrollBar* bar() const { return static_cast<VbScrollBar*>(widget()); }
};

QAccessibleInterface* lumoraInterfaces(const QString& key, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked first with the object's own class: a decoration of any kind is caught here.
    if (object->property(kDecoration).toBool())
        return new DecorationAccessible(static_cast<QWidget*>(object));
    if (object->property(kBlankHidden).toBool())
        return new BlankLabelAccessible(static_cast<QLabel*>(object));
    if (key == QLatin1String("platform::VbLabel")) {
        auto* label = static_cast<VbLabel*>(object);
        return label->keyboardSwitch() ? new SwitchLabelAccessible(label) : nullptr;
    }
    if (key == QLatin1String("platform::VbScrollBar")) {
        auto* bar = static_cast<VbScrollBar*>(object);
        return bar->spokenBox() ? new SpokenScrollBarAccessible(bar) : nullptr;
    }
    if (key == QLatin1String("platform::VbFrame"))
        return new FrameAccessible(static_cast<VbFrame*>(object));
    if (key == QLatin1String("platform::EvenRowsView") || key == QLatin1String("platform::VbListView"))
        return itemViewInterface(static_cast<QAbstractItemView*>(object));
    // A window of our own that is a plain widget is announced as a window: a tool window or
    // dialog as a dialog, any other as a frame. Qt would offer it as a filler.
    if (key == QLatin1String("QWidget")) {
        auto* w = static_cast<QWidget*>(object);
        if (!w->isWindow())
            return nullptr;
        const Qt::WindowType type = w->windowType();
        return new WindowAccessible(w, type == Qt::Tool || type == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void nameControls(QWidget* window)
{
    if (!window)
        return;
    // Naming a combo box may take back a hidden caption label made for it earlier: each
    // control is named only while it still exists.
    QList<QPointer<QWidget>> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        controls << w;
    for (const QPointer<QWidget>& w : controls)
        if (w)
            nameOne(w);
}

void headWith(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    label->setProperty(kGivenBuddy, QVariant());
    if (control)
        nameOne(control);
}

void nameAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        nameControls(w);
}

void setDescriptionSource(std::function<QString(const QWidget*)> source) { descriptionSource() = std::move(source); }

void keepUnnamed(QWidget* control)
{
    control->setProperty(kUnnamed, true);
    nameOne(control);
}

namespace {

// Marks a control for the interface factory; an interface made for it before is made anew,
// through the factory that knows the mark.
void markForReaders(QWidget* control, const char* mark)
{
    if (control->property(mark).toBool())
        return;
    control->setProperty(mark, true);
    installAccessibleInterfaces();
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void keepFromReaders(QWidget* decoration) { markForReaders(decoration, kDecoration); }

void keepFromReadersWhileBlank(QLabel* label) { markForReaders(label, kBlankHidden); }

void setHeadings(QWidget* strip, const QList<Heading>& headings)
{
    auto* list = const_cast<HeadingList*>(headingsOf(strip));
    if (!list)
        list = new HeadingList(strip);
    list->headings = headings;
}

void setNameSource(std::function<QString(const QWidget*)> source) { nameSource() = std::move(source); }

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(lumoraInterfaces);
}

} // namespace platform
