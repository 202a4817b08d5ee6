/*
 * Shows a one-column list whose rows are either the box's own texts or references to records in
 * another model. ListBoxRows stores each row as an int and reads a record's text only when asked
 * for it; VbListBox passes its calls on to that model and turns changes of the current row into
 * Click. While a source is set, its signals keep the references right: rows shift when records
 * move, and become own texts before a record's text is lost. The source has to be set before
 * record rows are added, since without one they are ignored.
 */
#include "platform/gui/listbox.h"

#include "platform/gui/recordlist.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSignalBlocker>

#include <span>
#include <vector>

namespace platform {

// The rows of a list box. Each row is an int: a record's row in the source when it is not
// negative, else ~i for the box's own text i.
class ListBoxRows final : public QAbstractListModel {
public:
    explicit ListBoxRows(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    // The view asks for an index of every row when it lays the list out: without the
    // general checks through rowCount() and columnCount().
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override
    {
        return row >= 0 && row < count() && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return text(index.row());
    }

    int count() const { return static_cast<int>(m_rows.size()); }
    QString text(int i) const
    {
        if (i < 0 || i >= count())
            return {};
        const int row = m_rows[static_cast<size_t>(i)];
        // The complement undoes itself: -1 is text 0, -3 is text 2.
        return row >= 0 ? m_source->text(row) : m_texts[static_cast<size_t>(~row)];
    }
    // Text rows are negative and come out as -1: a stored -3 gives max(-3, -1).
    int recordRow(int i) const { return i >= 0 && i < count() ? std::max(m_rows[static_cast<size_t>(i)], -1) : -1; }

    void clear()
    {
        beginResetModel();
        // Both are emptied together, as text rows index m_texts. Clearing a vector keeps its
        // capacity, which takeSpare() can hand out later.
        m_rows.clear();
        m_texts.clear();
        endResetModel();
    }
    void appendText(const QString& text)
    {
        beginInsertRows({}, count(), count());
        m_rows.push_back(ownText(text));
        endInsertRows();
    }
    void insertRecords(int at, std::span<const int> rows)
    {
        if (rows.empty() || !m_source)
            return;
        // A position outside the box moves to the nearer end: 9 in a box of 5 rows becomes 5, and
        // two records are then announced as rows 5 to 6.
        at = std::clamp(at, 0, count());
        beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
        m_rows.insert(m_rows.begin() + at, rows.begin(), rows.end());
        endInsertRows();
    }
    std::vector<int> takeSpare()
    {
        std::vector<int> spare;
        if (m_rows.empty())
            spare.swap(m_rows);
        return spare;
    }
    void appendRecords(std::vector<int>&& rows)
    {
        // With rows present the new ones are copied in behind them; without a source
        // insertRecords() ignores them.
        if (!m_rows.empty() || !m_source) {
            insertRecords(count(), rows);
            return;
        }
        if (rows.empty()) {
            // Nothing to show: only the memory is kept, where it is more.
            if (rows.capacity() > m_rows.capacity())
                m_rows.swap(rows);
            return;
        }
        beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }

    const RecordListModel* source() const { return m_source; }
    void setSource(const RecordListModel* records)
    {
        if (records == m_source)
            return;
        if (m_source) {
            // The former source is still needed to read the texts, so this comes before m_source
            // changes. The disconnect then keeps its later signals from shifting rows of the new
            // source.
            keepAllTexts();
            disconnect(m_source, nullptr, this, nullptr);
        }
        m_source = records;
        if (!records)
            return;
        // Two records inserted at 3 turn a stored 3 into 5 and leave a 2 as it is.
        connect(records, &RecordListModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { shift(first, last - first + 1); });
        // The texts are taken first, while the records still exist; this also makes those rows
        // negative, so the shift passes them by. Removing records 2 to 4 calls shift(5, -3): a
        // stored 5 becomes 2.
        connect(records, &RecordListModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
            keepTexts(first, last);
            shift(last + 1, first - last - 1);
        });
        connect(records, &RecordListModel::fieldAboutToBeSet, this, [this](int row, int k) {
            if (k == 0)
                keepTexts(row, row);
        });
        // Row numbers may mean other records after a reset or a new sort order, so every reference
        // becomes a text beforehand.
        connect(records, &RecordListModel::modelAboutToBeReset, this, &ListBoxRows::keepAllTexts);
        connect(records, &RecordListModel::layoutAboutToBeChanged, this, &ListBoxRows::keepAllTexts);
        // Gone without notice (the window closing): its rows can no longer be read.
        connect(records, &QObject::destroyed, this, &ListBoxRows::dropRecordRows);
    }

private:
    // Returns the value to store in m_rows: the first text gives ~0 = -1, the second -2.
    int ownText(const QString& text)
    {
        m_texts.push_back(text);
        return ~static_cast<int>(m_texts.size() - 1);
    }
    // The rows showing records first..last take their texts as they are now.
    void keepTexts(int first, int last)
    {
        // No dataChanged is sent, because the text shown stays the same. Two rows showing the same
        // record each get their own copy.
        for (int& row : m_rows)
            if (row >= first && row <= last)
                row = ownText(m_source->text(row));
    }
    void keepAllTexts()
    {
        if (m_source)
            keepTexts(0, m_source->count() - 1);
    }
    void dropRecordRows()
    {
        // The dropped rows may lie scattered among the text rows, hence a reset instead of row
        // removals. m_texts is untouched, so the remaining indexes still fit.
        beginResetModel();
        m_source = nullptr;
        std::erase_if(m_rows, [](int row) { return row >= 0; });
        endResetModel();
    }
    // Records from `from` on moved by `by` rows.
    void shift(int from, int by)
    {
        // Callers pass a `from` of 0 or more, which leaves text rows alone.
        for (int& row : m_rows)
            if (row >= from)
                row += by;
    }

    std::vector<int> m_rows;
    // Entries are not removed singly, only all at once in clear(), so the indexes in m_rows stay
    // valid.
    std::vector<QString> m_texts;
    QPointer<const RecordListModel> m_source;
};

VbListBox::VbListBox(QWidget* parent) : EvenRowsView(parent), m_rows(new ListBoxRows(this))
{
    setModel(m_rows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Losing the current row, as after setListIndex(-1), runs no Click.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            emit Click();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });
}

void VbListBox::AddItem(const QString& item)
{
    // Blocks the signals of the box, not those of the model, so the view still learns of the new
    // row.
    const QSignalBlocker block(this);
    m_rows->appendText(item);
}

void VbListBox::Clear()
{
    const QSignalBlocker block(this);
    m_rows->clear();
}

int VbListBox::ListCount() const { return m_rows->count(); }

QString VbListBox::List(int i) const { return m_rows->text(i); }

int VbListBox::ListIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void VbListBox::setListIndex(int i)
{
    if (i < -1 || i >= ListCount())
        return;
    // Choosing the current row again changes nothing in the selection model, so Click has to be
    // emitted here.
    if (i == ListIndex()) {
        if (i >= 0)
            emit Click();
        return;
    }
    // For -1 index() gives an invalid index, which clears both the selection and the current row.
    selectionModel()->setCurrentIndex(m_rows->index(i), QItemSelectionModel::ClearAndSelect);
}

void VbListBox::setRecordSource(const RecordListModel* records) { m_rows->setSource(records); }

const RecordListModel* VbListBox::recordSource() const { return m_rows->source(); }

void VbListBox::addRecordRows(std::vector<int> recordRows)
{
    const QSignalBlocker block(this);
    m_rows->appendRecords(std::move(recordRows));
}

std::vector<int> VbListBox::takeSpareRows() { return m_rows->takeSpare(); }

void VbListBox::insertRecordRow(int at, int recordRow)
{
    const QSignalBlocker block(this);
    m_rows->insertRecords(at, std::span<const int>(&recordRow, 1));
}

int VbListBox::recordRow(int i) const { return m_rows->recordRow(i); }

} // namespace platform
