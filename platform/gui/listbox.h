#pragma once
#include "platform/gui/evenrowsview.h"

#include <QString>

#include <vector>

namespace platform {

class ListBoxRows;
class RecordListModel;

// A list box: one column of texts. Filling it by code runs no Click and selects nothing;
// setting the list index by code runs Click.
// Besides texts of its own, a row may show a record of a record list by its row there (its
// text, field 0): a hit list of many thousand records then holds no copy of their types.
// Such rows follow their records while the record list changes: a record that moves keeps
// its row, and one that is removed or whose text changes leaves its text behind, so the
// box keeps showing what it listed.
class VbListBox : public EvenRowsView {
    Q_OBJECT
public:
    explicit VbListBox(QWidget* parent = nullptr);

    void AddItem(const QString& item);
    void Clear();
    int ListCount() const;
    QString List(int i) const;
    int ListIndex() const;
    void setListIndex(int i);   // runs Click

    // The record list whose records rows may show. Setting another (or none) turns the
    // rows of the former into texts.
    void setRecordSource(const RecordListModel* records);
    const RecordListModel* recordSource() const;
    // Appends rows that show the given records of the source, in order. An empty box takes
    // a moved vector over as it is, without copying it (an empty one for its memory).
    void addRecordRows(std::vector<int> recordRows);
    void insertRecordRow(int at, int recordRow);
    // The memory an empty box kept of the rows it held before it was cleared, handed over
    // to collect new rows in (see addRecordRows): a box filled again and again then
    // reuses it instead of touching new memory each time. Empty when the box holds rows.
    std::vector<int> takeSpareRows();
    // The record that row i shows; -1 for a row holding a text.
    int recordRow(int i) const;
    // Lays out rows added or removed since the last layout now, not at the next pass
    // through the message loop; does nothing when none wait.
    void layOutWaitingRows() { executeDelayedItemsLayout(); }

signals:
    void Click();
    void DblClick();

private:
    ListBoxRows* m_rows;
};

} // namespace platform
