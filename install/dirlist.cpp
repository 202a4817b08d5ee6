/*
 * Shows one folder's path as indented rows with its subfolders below, and lets the user walk
 * through them. Double clicks and Return both reach openRow, which hands the row's stored names to
 * setPath; that rebuilds the rows and then reports a real change.
 */
#include "install/dirlist.h"

#include <QKeyEvent>

namespace install {

namespace {
constexpr int kFolderRole = Qt::UserRole + 1;
}

VbDirListBox::VbDirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openRow(row(item)); });
}

void VbDirListBox::setPath(const DriveFolder& folder)
{
    const bool changed = !(folder == m_path);
    m_path = folder;
    // Refilled even for the same folder, so opening the current row rereads the disk without
    // emitting Change.
    refill();
    if (changed)
        emit Change();
}

void VbDirListBox::openRow(int row)
{
    QListWidgetItem* entry = item(row);
    if (!entry)
        return;
    // Taken as a copy, because refill deletes the entry during setPath.
    const QStringList names = entry->data(kFolderRole).toStringList();
    setPath(DriveFolder{m_path.letter, names});
}

void VbDirListBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(e);
        return;
    }
    // Plain Return and keypad Enter open; with Ctrl, Alt, Shift or Meta held the key does
    // nothing, and in no case does it go on to the window.
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        openRow(currentRow());
    e->accept();
}

void VbDirListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);   // without the list view's focus event
}

void VbDirListBox::refill()
{
    // Keeps clearing and selecting rows from emitting the list's signals; the block ends before
    // setPath emits Change.
    const QSignalBlocker block(this);
    clear();
    if (m_path.letter.isNull())
        return;
    auto add = [this](const QString& text, const QStringList& names, int level) {
        auto* entry = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + text, this);
        entry->setData(kFolderRole, names);
    };
    add(QString(m_path.letter) + QStringLiteral(":\\"), {}, 0);
    // Names {A, B} on C give "C:\", A indented by 2 and B by 4; B's subfolders get 6.
    QStringList names;
    for (const QString& name : m_path.names) {
        names.append(name);
        add(name, names, static_cast<int>(names.size()));
    }
    // Must run before the subfolders are added, while the last row is still the current folder.
    setCurrentRow(count() - 1);
    for (const QString& child : listFolders(m_path.localPath()))
        add(child, m_path.names + QStringList{child}, static_cast<int>(m_path.names.size()) + 1);
}

} // namespace install
