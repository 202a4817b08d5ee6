// What a program shows, for the screen-reader walk, read apart from the bridge: a library the
// walk preloads into every program it starts (LD_PRELOAD). When the program gets SIGUSR1 it
// writes, into the file LUMORA_WALK_SHOWN names, one line for every shown label of every
// shown window, its place and size on the screen and the text it paints:
//   label<TAB>x<TAB>y<TAB>width<TAB>height<TAB>text
// one line for every item of the menu bars of those windows and of their menus, the item's
// caption as the program set it (its Alt letter marked by "&"):
//   menu<TAB>menu<TAB>caption
// where menu names the menu the item is in, by the captions that lead to it from the window
// ("Main window > &File"), one line for every shown list or table with a current row, its
// place and size on the screen and the text of its current item:
//   row<TAB>x<TAB>y<TAB>width<TAB>height<TAB>text
// one line for every shown control (a button, check box, option button, combo box, text box,
// scroll bar, slider, spin box, list or table), as the program has it:
//   control<TAB>kind<TAB>x<TAB>y<TAB>width<TAB>height<TAB>enabled<TAB>checked<TAB>value<TAB>caption<TAB>name<TAB>range
// kind its nearest Qt class ("QComboBox" for a class of the program's own derived from it),
// enabled 1 or 0, checked 1 or 0 for a control that can be checked and "-" for any other,
// value its text (a text box, a combo box, a spin box; empty for a password box) or number
// (a scroll bar or slider), caption a button's text as set (its Alt letter marked by "&"),
// name the accessible name the program set (empty where it set none), range a scroll bar's
// or slider's "minimum maximum orientation" (h or v, and "inverted" where its picture runs the
// other way);
// and last a line "end". Texts have their line breaks written as
// "\n", their backslashes as "\\", tabs as spaces.
// The file is written beside and then renamed, so a reader never sees half of it. The walk
// compares each text with what the bridge speaks for the label at that place.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 'x';
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
    errno = saved;
}

QString escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QString());
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

void writeMenu(QByteArray& out, const QString& where, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        out += QStringLiteral("menu\t%1\t%2\n").arg(escaped(where), escaped(action->text())).toUtf8();
        if (QMenu* menu = action->menu())
            writeMenu(out, where + QStringLiteral(" > ") + action->text(), menu->actions());
    }
}

// The nearest Qt class of a widget: the program's own classes name the Qt class they build on.
QString qtKind(const QWidget* w)
{
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
        const QLatin1String name(m->className());
        if (name.startsWith(QLatin1String("Q")) && !name.contains(QLatin1String("::")))
            return QString(name);
    }
    return QStringLiteral("QWidget");
}

// The control line of a widget a user operates, or nothing for any other widget (a label, a
// frame) and for the parts of a control that speak through it (a combo box's or a spin box's
// own text box).
QByteArray controlLine(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (parent && (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)))
        return {};
    QString checked = QStringLiteral("-");
    QString value;
    QString caption;
    QString range;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->isCheckable())
            checked = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        caption = b->text();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        value = c->isEditable() && c->lineEdit() ? c->lineEdit()->text() : c->currentText();
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        value = e->echoMode() == QLineEdit::Normal ? e->text() : QString();
    } else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
        value = s->text();
    } else if (const auto* s = qobject_cast<const QAbstractSlider*>(w)) {
        value = QString::number(s->value());
        range = QStringLiteral("%1 %2 %3%4")
                    .arg(s->minimum())
                    .arg(s->maximum())
                    .arg(s->orientation() == Qt::Horizontal ? QStringLiteral("h") : QStringLiteral("v"))
                    .arg(s->invertedAppearance() ? QStringLiteral(" inverted") : QString());
    } else if (!qobject_cast<const QAbstractItemView*>(w)) {
        return {};
    }
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("control\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11\n")
        .arg(qtKind(w))
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->isEnabled() ? 1 : 0)
        .arg(checked, escaped(value), escaped(caption), escaped(w->accessibleName()), range)
        .toUtf8();
}

void writeShown(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QPoint at = label->mapToGlobal(QPoint(0, 0));
            out += QStringLiteral("label\t%1\t%2\t%3\t%4\t%5\n")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(escaped(label->text()))
                       .toUtf8();
        }
        for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
            const QModelIndex current = view->currentIndex();
            if (!view->isVisible() || !current.isValid() || view->window() != top)
                continue;
            const QPoint at = view->mapToGlobal(QPoint(0, 0));
            out += QStringLiteral("row\t%1\t%2\t%3\t%4\t%5\n")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(view->width())
                       .arg(view->height())
                       .arg(escaped(current.data(Qt::DisplayRole).toString()))
                       .toUtf8();
        }
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->isVisible() && w->window() == top)
                out += controlLine(w);
        }
        for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
            if (bar->isVisible())
                writeMenu(out, top->windowTitle(), bar->actions());
        }
    }
    out += "end\n";
    file.write(out);
    file.commit();
}

void setUp()
{
    const QString path = qEnvironmentVariable("LUMORA_WALK_SHOWN");
    if (path.isEmpty() || !QCoreApplication::instance())
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [path] {
        char buffer[64];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        writeShown(path);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

// Runs when the program makes its application object.
struct Register {
    Register() { qAddPreRoutine(setUp); }
} g_register;

} // namespace
