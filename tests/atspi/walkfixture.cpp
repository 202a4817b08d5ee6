// The screen-reader walk's own test program: one window with a control of each kind the
// walk's checks read (an option group, a check box, a scroll bar and a hit list among them)
// and a result its value box computes, a dialog, a question, a tool window and a check box's
// dialog it opens, and
// menus (File with Exit, Window with a gate window of a picture's kind, Options with the
// language, Help). Its texts are English, or German where Lang.lng in the folder it runs in
// says DE; the language menu switches them while it runs. Started with --fault NAME it shows
// one fault a check of the walk must catch; without it, none.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace {

QString g_fault;

bool fault(const char* name)
{
    return g_fault == QLatin1String(name);
}

// The language of the texts: German where Lang.lng says DE, else English.
bool g_german = false;

QString tr2(const char* english, const char* german)
{
    return QString::fromUtf8(g_german ? german : english);
}

// Takes the focus away 400 ms (or delayMs) after it is (back) in the window: the focus looked
// right at first.
void loseFocusOnceIn(QWidget* window, int delayMs = 400)
{
    auto lose = [delayMs] {
        QTimer::singleShot(delayMs, [] {
            if (QWidget* w = QApplication::focusWidget())
                w->clearFocus();
        });
    };
    if (QApplication::focusWidget() && QApplication::focusWidget()->window() == window) {
        lose();
        return;
    }
    auto* watch = new QObject(window);
    QObject::connect(qApp, &QApplication::focusChanged, watch, [watch, window, lose](QWidget*, QWidget* now) {
        if (now && now->window() == window) {
            lose();
            watch->deleteLater();
        }
    });
}

// A combo box that always speaks its caption ("Value:") and never its value: its list still speaks
// the items.
class SilentComboAccessible : public QAccessibleWidget {
public:
    explicit SilentComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Value:") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

// An editable combo box that keeps speaking the text it had when the bridge first asked.
class FrozenComboAccessible : public QAccessibleWidget {
public:
    explicit FrozenComboAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox), m_first(box->currentText())
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Value ? m_first : QAccessibleWidget::text(t);
    }

private:
    QString m_first;
};

QAccessibleInterface* silentCombo(const QString& key, QObject* object)
{
    if (key == QLatin1String("QComboBox") && object->property("silent").toBool())
        return new SilentComboAccessible(static_cast<QComboBox*>(object));
    if (key == QLatin1String("QComboBox") && object->property("frozen").toBool())
        return new FrozenComboAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

// Eats every key but Tab: a box that looks greyed and takes nothing.
class TypingEater : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k != Qt::Key_Tab && k != Qt::Key_Backtab)
                return true;
        }
        if (e->type() == QEvent::InputMethod)
            return true;
        return QObject::eventFilter(watched, e);
    }
};

// A box the user may read but not change: it takes no key, and shows nothing chosen.
class LockedCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            QComboBox::keyPressEvent(e);
    }
};

// A comparison operator: a click, Space or Enter steps it through ">=", "<=" and "=" (with
// the fault, Enter does nothing).
class OperatorLabel : public QLabel {
public:
    explicit OperatorLabel(QWidget* parent) : QLabel(QStringLiteral("U >="), parent)
    {
        setFocusPolicy(fault("click-only-operator") ? Qt::NoFocus : Qt::StrongFocus);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { step(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (e->key() == Qt::Key_Space || (enter && !fault("space-only-operator")))
            step();
        else
            QLabel::keyPressEvent(e);
    }

private:
    void step()
    {
        const QString op = text().section(QLatin1Char(' '), 1);
        setText(QStringLiteral("U ") + (op == QLatin1String(">=") ? "<=" : op == QLatin1String("<=") ? "=" : ">="));
    }
};

// Eats the keys it is given (press and release) on the widgets it watches.
class KeyEater : public QObject {
public:
    KeyEater(QObject* parent, QList<int> keys) : QObject(parent), m_keys(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            && m_keys.contains(static_cast<QKeyEvent*>(e)->key()))
            return true;
        return QObject::eventFilter(watched, e);
    }

private:
    QList<int> m_keys;
};

// A tool window that is a plain widget: Qt offers it to the bridge as a filler.
class PlainPalette : public QWidget {
public:
    PlainPalette() : QWidget(nullptr, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

// The options dialog; with the fault, Escape (the dialog's reject) does nothing.
// With the faults Enter in its field does not press OK (no button is the default), and its
// Cancel button or its close box leave the focus on the name box, not on the opener.
class OptionsDialog : public QDialog {
public:
    OptionsDialog(QWidget* parent, QWidget* stray) : QDialog(parent), m_stray(stray)
    {
        setWindowTitle(QStringLiteral("Options"));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        layout->addLayout(form);
        form->addRow(QStringLiteral("&Prefix:"), new QLineEdit(this));
        layout->addWidget(new QCheckBox(QStringLiteral("&Verbose"), this));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        m_buttons = buttons;
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, [this] {
            hide();
            if (fault("cancel-focus-not-returned"))
                strayFocus();
        });
    }
    void reject() override
    {
        if (!fault("sticky-dialog"))
            QDialog::reject();
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // The button box makes its OK the default when shown: the fault undoes it after.
        if (fault("no-default-button")) {
            QTimer::singleShot(0, this, [this] {
                for (QAbstractButton* b : m_buttons->buttons()) {
                    static_cast<QPushButton*>(b)->setAutoDefault(false);
                    static_cast<QPushButton*>(b)->setDefault(false);
                }
            });
        }
    }
    void closeEvent(QCloseEvent* e) override
    {
        QDialog::closeEvent(e);
        if (fault("close-box-focus-not-returned"))
            strayFocus();
    }

private:
    void strayFocus()
    {
        QTimer::singleShot(100, m_stray, [stray = m_stray] { stray->setFocus(); });
    }
    QWidget* m_stray;
    QDialogButtonBox* m_buttons = nullptr;
};

QWidget* makePalette(QWidget* parent)
{
    QWidget* palette = fault("filler-window") ? static_cast<QWidget*>(new PlainPalette) : new QDialog(parent);
    palette->setAttribute(Qt::WA_DeleteOnClose);
    // With the fault the window has no title.
    palette->setWindowTitle(fault("untitled-window") ? QString() : QStringLiteral("Palette"));
    auto* layout = new QVBoxLayout(palette);
    auto* close = new QPushButton(QStringLiteral("Close"), palette);
    layout->addWidget(close);
    // A second button that speaks the first one's name.
    if (fault("same-names-dialog")) {
        auto* pin = new QPushButton(QStringLiteral("Pin"), palette);
        pin->setAccessibleName(QStringLiteral("Close"));
        layout->addWidget(pin);
    }
    QObject::connect(close, &QPushButton::clicked, palette, &QWidget::close);
    // With the fault the window opens with the focus nowhere (Tab would bring it back).
    if (fault("open-focus-lost"))
        loseFocusOnceIn(palette, 0);
    return palette;
}

// The window the Window menu opens: a picture and a Close button; with the fault, Escape
// does nothing.
class GateWindow : public QDialog {
public:
    explicit GateWindow(QWidget* parent) : QDialog(parent)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Gate"));
        auto* layout = new QVBoxLayout(this);
        auto* picture = new QLabel(QStringLiteral("&&"), this);
        picture->setAccessibleName(QStringLiteral("AND gate"));
        layout->addWidget(picture);
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        layout->addWidget(close);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
    }
    void reject() override
    {
        if (!fault("sticky-menu-window"))
            QDialog::reject();
    }
    // Close goes by the button and the close box, also with the fault (QDialog's own asks reject()).
    void closeEvent(QCloseEvent*) override { hide(); }
};

// The window of the walk's window rules, and their faults: a check box opens a dialog while
// it is checked. Its OK (the default button, enabled once its box holds a value or a unit of
// its list is chosen) keeps the check; Escape, Cancel and the close box take it back. With the
// faults OK by Enter leaves the focus on the control after the check box, the list takes
// Enter for itself, and the dialog opens mostly off the screen; the question of Delete speaks
// only its title, and the locked box is one EXCEPTIONS does not name (both shown where those
// are made).
const QStringList kWindowFaults{"enter-focus-not-returned", "list-enter-dead", "off-screen-dialog", "silent-question",
                                "unexcepted-locked-box"};

class LimitDialog : public QDialog {
public:
    explicit LimitDialog(QCheckBox* box) : QDialog(box->window())
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Limit"));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        layout->addLayout(form);
        auto* maximum = new QLineEdit(this);
        form->addRow(QStringLiteral("&Maximum:"), maximum);
        auto* units = new QListWidget(this);
        units->addItems({"mA", "A", "kA"});
        units->setFixedHeight(60);
        units->setAccessibleName(QStringLiteral("Units"));
        form->addRow(QStringLiteral("&Units:"), units);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        auto chosen = [ok, maximum, units] {
            ok->setEnabled(!maximum->text().isEmpty() || !units->selectedItems().isEmpty());
        };
        chosen();
        connect(maximum, &QLineEdit::textChanged, ok, chosen);
        connect(units, &QListWidget::itemSelectionChanged, ok, chosen);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(this, &QDialog::rejected, box, [box] { box->setChecked(false); });
        if (fault("enter-focus-not-returned"))
            connect(this, &QDialog::accepted, box, [box] {
                QTimer::singleShot(100, box, [box] {
                    QWidget* next = box->nextInFocusChain();
                    while (next != box && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()
                                           || !next->isEnabled() || next->window() != box->window()))
                        next = next->nextInFocusChain();
                    next->setFocus();
                });
            });
        if (fault("list-enter-dead"))
            units->installEventFilter(new KeyEater(units, {Qt::Key_Return, Qt::Key_Enter}));
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (fault("off-screen-dialog"))
            QTimer::singleShot(0, this, [this] { move(-2 * width() / 3, y()); });
    }
};

void addWindowRuleControls(QVBoxLayout* layout)
{
    auto* limit = new QCheckBox(QStringLiteral("&Limit"), layout->parentWidget());
    QObject::connect(limit, &QCheckBox::toggled, limit, [limit](bool on) {
        if (on)
            (new LimitDialog(limit))->open();
    });
    layout->addWidget(limit);
}

QComboBox* combo(QWidget* parent, const QStringList& items, bool silent = false)
{
    auto* box = new QComboBox(parent);
    // Set before the bridge first asks for the box's interface, which it keeps.
    box->setProperty("silent", silent);
    box->addItems(items);
    return box;
}

// The faults of the controls of a kind and of shown against spoken: a count box with its
// scroll bar (Up raises the count; with the faults Up lowers it, or the bar keeps speaking the
// count it first had), an option button that never speaks itself chosen, a greyed button that
// speaks itself enabled, a combo box offered as a label.
class CountBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    CountBarAccessible(QScrollBar* bar, const QLineEdit* box)
        : QAccessibleWidget(bar, QAccessible::ScrollBar), m_box(box), m_first(box->text().toInt())
    {
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return fault("stale-count") ? m_first : m_box->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 99; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const QLineEdit* m_box;
    int m_first;
};

// Speaks a button with its state as the faults make it: never chosen, or enabled while greyed.
class FaultyButtonAccessible : public QAccessibleWidget {
public:
    FaultyButtonAccessible(QAbstractButton* b, QAccessible::Role r) : QAccessibleWidget(b, r) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QAbstractButton*>(widget())->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::RadioButton) {
            s.checkable = true;
            s.checked = false;
        } else {
            s.disabled = false;
        }
        return s;
    }
};

QAccessibleInterface* controlFaults(const QString&, QObject* object)
{
    if (const QVariant box = object->property("countBox"); box.isValid())
        return new CountBarAccessible(static_cast<QScrollBar*>(object), box.value<QLineEdit*>());
    if (object->property("neverChosen").toBool())
        return new FaultyButtonAccessible(static_cast<QAbstractButton*>(object), QAccessible::RadioButton);
    if (object->property("greyedEnabled").toBool())
        return new FaultyButtonAccessible(static_cast<QAbstractButton*>(object), QAccessible::Button);
    if (object->property("asLabel").toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

// The count box and its scroll bar, as a row of the form.
QWidget* countRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* box = new QLineEdit(QStringLiteral("5"), row);
    box->setAccessibleName(QStringLiteral("Count"));
    auto* bar = new QScrollBar(Qt::Vertical, row);
    bar->setProperty("countBox", QVariant::fromValue(box));
    bar->setFixedHeight(box->sizeHint().height());
    bar->setAccessibleName(QStringLiteral("Count up and down"));
    bar->setFocusPolicy(Qt::StrongFocus);
    // The bar's value is minus the count, so that its upper arrow raises the count; with the
    // fault the box counts the other way.
    bar->setRange(-99, 0);
    bar->setValue(-5);
    QObject::connect(bar, &QScrollBar::valueChanged, box, [box](int v) {
        box->setText(QString::number(fault("count-steps-backwards") ? 10 + v : -v));
    });
    layout->addWidget(box);
    layout->addWidget(bar);
    layout->addStretch();
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--fault")); i >= 0 && i + 1 < args.size())
        g_fault = args.at(i + 1);
    const QStringList known = kWindowFaults + QStringList{
                            "silent-combo",        "frame-caption",       "unnamed-tab-stop",     "filler-window",
                            "sticky-dialog",       "sticky-menu-window",  "focus-lost",           "escape-unnamed-focus",
                            "internal-name",       "click-only-operator", "space-only-operator", "same-names",
                            "keyless-command",     "inactive-window",     "late-focus-lost",      "escape-late-focus-lost",
                            "start-focus-lost",    "same-names-dialog",   "fixed-word-result",    "other-value-result",
                            "resizable-fixed-window", "untitled-window",  "shared-menu-letter",   "shared-item-letter",
                            "option-tab-all",      "option-arrows-stuck", "dead-check-box",       "open-focus-lost",
                            "focus-not-returned",  "message-only",         "untabbable-button",
                            "untabbable-scroll-bar", "space-dead-button", "cancel-focus-not-returned",
                            "close-box-focus-not-returned", "no-default-button", "question-preset-no",
                            "tab-stop-out-of-view", "greyed-tab-stop", "silent-current-row",
                            "silent-empty-combo", "stale-description", "stale-language",
                            // the controls of a kind, shown against spoken
                            "option-none-chosen", "list-keys-stuck", "count-steps-backwards", "stale-count",
                            "greyed-reported-enabled", "combo-as-label", "filled-box-swallows-typing"};
    if (!g_fault.isEmpty() && !known.contains(g_fault)) {
        std::fprintf(stderr, "unknown fault %s\n", qPrintable(g_fault));
        return 2;
    }
    QAccessible::installFactory(silentCombo);
    QAccessible::installFactory(controlFaults);
    QFile langFile(QStringLiteral("Lang.lng"));
    if (langFile.open(QIODevice::ReadOnly))
        g_german = langFile.readAll().trimmed() == "DE";
    // With the fault the program shows only a message box, never its window.
    if (fault("message-only")) {
        QMessageBox::critical(nullptr, QStringLiteral("Walk fixture"), QStringLiteral("The fixture cannot be found."));
        return 0;
    }

    QMainWindow window;
    window.setWindowTitle(tr2("Walk fixture", "Lauf-Vorlage"));
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    QComboBox* value = combo(central, {"one", "two", "three"}, fault("silent-combo"));
    form->addRow(QStringLiteral("&Value:"), value);
    // The result of the value box; with the faults it speaks a fixed word, or a value that
    // changes with the one it shows but is another.
    auto* result = new QLabel(central);
    if (fault("fixed-word-result"))
        result->setAccessibleName(QStringLiteral("Result"));
    // Its description carries the value; with the fault, the first one only.
    auto showResult = [result](int index) {
        result->setText(QStringLiteral("%1.5 k\u03a9").arg(index + 1));
        if (fault("other-value-result"))
            result->setAccessibleName(QStringLiteral("%1.5 k\u03a9").arg(index + 2));
        if (!fault("stale-description") || result->accessibleDescription().isEmpty())
            result->setAccessibleDescription(QStringLiteral("Total = %1.5 k\u03a9").arg(index + 1));
    };
    showResult(value->currentIndex());
    QObject::connect(value, &QComboBox::currentIndexChanged, result, showResult);
    form->addRow(QStringLiteral("Total:"), result);

    QComboBox* search = combo(central, {"alpha", "beta"});
    search->setEditable(true);
    search->setCurrentIndex(-1);
    search->setEditText(QString());
    form->addRow(QStringLiteral("&Search:"), search);

    auto* locked = new LockedCombo(central);
    locked->addItems({"red", "green"});
    locked->setCurrentIndex(-1);
    form->addRow(fault("unexcepted-locked-box") ? QStringLiteral("&Fixed:") : QStringLiteral("&Locked:"), locked);

    // An editable box that starts empty and offers no items; with the fault it keeps speaking
    // the empty text it started with.
    QComboBox* note = combo(central, {});
    note->setProperty("frozen", fault("silent-empty-combo"));
    note->setEditable(true);
    form->addRow(QStringLiteral("N&ote:"), note);

    auto* name = new QLineEdit(central);
    if (fault("internal-name"))
        name->setAccessibleName(QStringLiteral("txtName"));
    form->addRow(QStringLiteral("&Name:"), name);

    // A box that cannot act until a unit is chosen: disabled, or with the fault a Tab stop
    // that looks greyed and takes no typing.
    // With the second fault it shows a number it keeps: typing over it does nothing.
    auto* factor = new QLineEdit(central);
    const bool swallows = fault("greyed-tab-stop") || fault("filled-box-swallows-typing");
    factor->setEnabled(swallows);
    if (fault("filled-box-swallows-typing"))
        factor->setText(QStringLiteral("1"));
    if (swallows)
        factor->installEventFilter(new TypingEater(factor));
    form->addRow(QStringLiteral("&Factor:"), factor);

    // A scroll bar the program acts on: a Tab stop, or with the fault reached by the mouse only.
    auto* level = new QScrollBar(Qt::Horizontal, central);
    level->setRange(0, 10);
    level->setAccessibleName(QStringLiteral("Level"));
    // Right moves its slider right (a Qt scroll bar's keys run the other way by default).
    level->setInvertedControls(false);
    level->setFocusPolicy(fault("untabbable-scroll-bar") ? Qt::NoFocus : Qt::StrongFocus);
    form->addRow(QStringLiteral("Level:"), level);
    form->addRow(QStringLiteral("&Count:"), countRow(central));

    // A hit list whose current row Find moves; with the fault the row it shows current is not
    // the one it offers the bridge as selected.
    auto* hits = new QListWidget(central);
    hits->addItems({"alpha", "beta", "gamma"});
    hits->setFixedHeight(60);
    hits->setAccessibleName(QStringLiteral("Hits"));
    // With the fault Home, End and the page keys do not move its current row.
    if (fault("list-keys-stuck"))
        hits->installEventFilter(new KeyEater(hits, {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}));
    form->addRow(QStringLiteral("&Hits:"), hits);

    auto* range = new QGroupBox(QStringLiteral("Range"), central);
    auto* rangeLayout = new QHBoxLayout(range);
    // With the fault the bridge is told it is a label (set before the bridge first asks).
    auto* bound = new QComboBox(range);
    bound->setProperty("asLabel", fault("combo-as-label"));
    bound->addItems({"low", "high"});
    if (!fault("frame-caption")) {
        auto* label = new QLabel(QStringLiteral("&Bound:"), range);
        label->setBuddy(bound);
        rangeLayout->addWidget(label);
    }
    rangeLayout->addWidget(bound);
    rangeLayout->addWidget(new OperatorLabel(range));
    layout->addWidget(range);

    // An option group with its middle button chosen, and a check box. With the faults Tab
    // stops at every option (the first one first), the arrow keys do not move the choice, and
    // Space does not switch the check box.
    auto* unit = new QGroupBox(QStringLiteral("Unit"), central);
    auto* unitLayout = new QHBoxLayout(unit);
    QList<QRadioButton*> units;
    for (const char* text : {"pF", "nF", "\u00b5F"}) {
        // With the fault no option speaks itself chosen (set before the bridge first asks).
        units.append(new QRadioButton(unit));
        units.last()->setProperty("neverChosen", fault("option-none-chosen"));
        units.last()->setText(QString::fromUtf8(text));
        unitLayout->addWidget(units.last());
    }
    // Tab stops at the chosen option only (the arrow keys reach the others), or with the fault
    // at every option.
    auto tabToChosen = [units] {
        for (QRadioButton* b : units)
            b->setFocusPolicy(b->isChecked() || fault("option-tab-all") ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* b : units)
        QObject::connect(b, &QRadioButton::toggled, unit, tabToChosen);
    units.at(1)->setChecked(true);
    if (fault("option-arrows-stuck")) {
        auto* eater = new KeyEater(unit, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
        for (QRadioButton* b : units)
            b->installEventFilter(eater);
    }
    layout->addWidget(unit);
    auto* round = new QCheckBox(QStringLiteral("&Round"), central);
    if (fault("dead-check-box"))
        round->installEventFilter(new KeyEater(round, {Qt::Key_Space}));
    layout->addWidget(round);

    // A control with no name: a Tab stop, or (shown when the dialog closes) where the focus
    // goes when Escape closes the options dialog.
    QWidget* sink = nullptr;
    if (fault("unnamed-tab-stop") || fault("escape-unnamed-focus")) {
        sink = new QWidget(central);
        sink->setFocusPolicy(Qt::StrongFocus);
        sink->setFixedSize(24, 24);
        sink->setVisible(fault("unnamed-tab-stop"));
        layout->addWidget(sink);
    }

    auto* status = new QLabel(QStringLiteral("Ready"), central);
    layout->addWidget(status);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto* store = new QPushButton(tr2("Store", "Speichern"), central);
    QObject::connect(store, &QPushButton::clicked, store, [store, status] {
        status->setText(QStringLiteral("Stored"));
        if (fault("focus-lost") && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        if (fault("late-focus-lost"))
            loseFocusOnceIn(store->window());
    });
    auto* options = new QPushButton(tr2("Options…", "Optionen…"), central);
    // With the fault Space does not press it (a click still does).
    if (fault("space-dead-button"))
        options->installEventFilter(new KeyEater(options, {Qt::Key_Space}));
    QObject::connect(options, &QPushButton::clicked, &window, [&window, sink, name] {
        auto* dialog = new OptionsDialog(&window, name);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (fault("escape-unnamed-focus"))
            QObject::connect(dialog, &QDialog::rejected, sink, [sink] {
                sink->show();
                sink->setFocus();
            });
        if (fault("escape-late-focus-lost"))
            QObject::connect(dialog, &QDialog::rejected, &window, [&window] { loseFocusOnceIn(&window); });
        // With the fault the focus goes to a named box, not back to the button that opened it.
        if (fault("focus-not-returned"))
            QObject::connect(dialog, &QDialog::finished, name, [name] { name->setFocus(); });
        dialog->open();
    });
    auto* palette = new QPushButton(QStringLiteral("Palette…"), central);
    QObject::connect(palette, &QPushButton::clicked, &window, [&window] { makePalette(&window)->show(); });
    // With the fault the last button takes the focus by a click only: Tab never reaches it.
    auto* red = new QPushButton(QStringLiteral("Red"), central);
    auto* green = new QPushButton(QStringLiteral("Green"), central);
    if (fault("same-names")) {
        red->setAccessibleName(QStringLiteral("Colour"));
        green->setAccessibleName(QStringLiteral("Colour"));
    }
    if (fault("untabbable-button"))
        green->setFocusPolicy(Qt::ClickFocus);
    // A button greyed until there is something to undo (no Tab stop then); with the fault it
    // speaks itself enabled.
    auto* undo = new QPushButton(central);
    undo->setProperty("greyedEnabled", fault("greyed-reported-enabled"));
    undo->setText(QStringLiteral("Undo"));
    undo->setEnabled(false);
    undo->setFocusPolicy(Qt::NoFocus);
    auto* find = new QPushButton(QStringLiteral("Find"), central);
    QObject::connect(find, &QPushButton::clicked, hits, [hits, status] {
        status->setText(QStringLiteral("Found beta"));
        if (fault("silent-current-row")) {
            hits->clearSelection();
            hits->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        } else {
            hits->setCurrentRow(1);
        }
    });
    // Asks before it deletes: Yes is the answer it presets (with the fault, No).
    auto* remove = new QPushButton(QStringLiteral("Delete…"), central);
    QObject::connect(remove, &QPushButton::clicked, &window, [&window, status] {
        QDialog question(&window);
        question.setWindowTitle(QStringLiteral("Delete"));
        auto* questionLayout = new QVBoxLayout(&question);
        auto* text = new QLabel(QStringLiteral("Delete the entry?"), &question);
        if (fault("silent-question"))
            text->setAccessibleName(QStringLiteral(" "));
        questionLayout->addWidget(text);
        auto* answers = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &question);
        questionLayout->addWidget(answers);
        QObject::connect(answers, &QDialogButtonBox::accepted, &question, &QDialog::accept);
        QObject::connect(answers, &QDialogButtonBox::rejected, &question, &QDialog::reject);
        QPushButton* preset = answers->button(fault("question-preset-no") ? QDialogButtonBox::No : QDialogButtonBox::Yes);
        preset->setDefault(true);
        preset->setFocus();
        if (question.exec() == QDialog::Accepted)
            status->setText(QStringLiteral("Deleted"));
    });
    for (QPushButton* b : {store, options, palette, red, green, undo, find, remove})
        buttons->addWidget(b);
    addWindowRuleControls(layout);
    // With the fault a button lies outside the window, where no one sees it.
    if (fault("tab-stop-out-of-view")) {
        auto* far = new QPushButton(QStringLiteral("Far"), central);
        far->move(4000, 4);
    }

    // The menus; with the fault, neither has an Alt key, so no key reaches their commands.
    const bool keyless = fault("keyless-command");
    QMenu* file = window.menuBar()->addMenu(keyless ? QStringLiteral("File") : tr2("&File", "&Datei"));
    QAction* exit = file->addAction(tr2("E&xit", "&Beenden"));
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);
    QMenu* windows = window.menuBar()->addMenu(keyless ? QStringLiteral("Window") : tr2("&Window", "&Fenster"));
    QAction* gate = windows->addAction(tr2("&Gate", "&Gatter"));
    QObject::connect(gate, &QAction::triggered, &window, [&window] { (new GateWindow(&window))->show(); });
    // With the faults, two items of one menu, or two menus of the bar, share their Alt letter.
    if (fault("shared-item-letter"))
        windows->addAction(QStringLiteral("&Grid"));
    QMenu* help = window.menuBar()->addMenu(fault("shared-menu-letter") ? QStringLiteral("&Fixture help")
                                                                          : QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"));
    // The language menu switches the texts while the program runs and keeps the choice;
    // with the fault the Options button keeps the old language.
    QMenu* settings = window.menuBar()->addMenu(tr2("Se&ttings", "&Einstellungen"));
    QMenu* language = settings->addMenu(tr2("&Language", "&Sprache"));
    for (const char* code : {"DE", "UK"}) {
        QAction* item = language->addAction(QString::fromLatin1(code[0] == 'D' ? "&Deutsch" : "&English"));
        QObject::connect(item, &QAction::triggered, &window, [=, &window] {
            g_german = code[0] == 'D';
            QFile out(QStringLiteral("Lang.lng"));
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray(code) + "\r\n");
            window.setWindowTitle(tr2("Walk fixture", "Lauf-Vorlage"));
            file->setTitle(tr2("&File", "&Datei"));
            exit->setText(tr2("E&xit", "&Beenden"));
            windows->setTitle(tr2("&Window", "&Fenster"));
            gate->setText(tr2("&Gate", "&Gatter"));
            settings->setTitle(tr2("Se&ttings", "&Einstellungen"));
            language->setTitle(tr2("&Language", "&Sprache"));
            store->setText(tr2("Store", "Speichern"));
            if (!fault("stale-language"))
                options->setText(tr2("Options…", "Optionen…"));
        });
    }

    // With the fault the window shows without taking the keyboard: the desktop leaves it inactive.
    window.setAttribute(Qt::WA_ShowWithoutActivating, fault("inactive-window"));
    // With the fault the window's size is fixed while its hints offer Resize.
    if (fault("resizable-fixed-window"))
        window.setFixedSize(window.sizeHint());
    window.show();
    value->setFocus();
    if (fault("start-focus-lost"))
        loseFocusOnceIn(&window);
    return app.exec();
}
