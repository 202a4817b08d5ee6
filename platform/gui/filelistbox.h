#pragma once
#include "platform/gui/listbox.h"

#include <QString>

namespace platform {

// A list of the files of one folder whose names match a pattern: ";"-separated wildcard
// patterns ("t0*.bmp;Abb00.bmp"), matched without regard to letter case, regular
// non-hidden files only, sorted case-insensitively. Setting the folder or the pattern
// reads the folder again; filling runs no Click and selects nothing. Click runs when the
// user selects an entry, or when code sets the list index.
class VbFileListBox : public VbListBox {
    Q_OBJECT
public:
    explicit VbFileListBox(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    void setPath(const QString& folder);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& patterns);
    // Lists the files named after a stem instead of a pattern: the stem, a dot and any
    // ending, matched literally (listFilesNamedFor). Setting a pattern ends it.
    void setNamedFor(const QString& stem);
    // Reads the folder again; the selection is dropped.
    void Refresh();
    // The selected file's name (without folder); empty when nothing is selected.
    QString FileName() const;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QString m_stem;
    bool m_byStem = false;
};

} // namespace platform
