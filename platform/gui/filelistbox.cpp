/*
 * Fills a list box with the file names of one folder, reading it again whenever the folder,
 * pattern or stem changes.
 */
#include "platform/gui/filelistbox.h"

#include "platform/core/files.h"

namespace platform {

VbFileListBox::VbFileListBox(QWidget* parent) : VbListBox(parent) {}

void VbFileListBox::setPath(const QString& folder)
{
    m_path = folder;
    Refresh();
}

void VbFileListBox::setPattern(const QString& patterns)
{
    m_pattern = patterns;
    m_byStem = false;
    Refresh();
}

void VbFileListBox::setNamedFor(const QString& stem)
{
    m_stem = stem;
    m_byStem = true;
    Refresh();
}

void VbFileListBox::Refresh()
{
    // Cleared before the path is tested, so an empty path leaves an empty list rather than the old
    // names.
    Clear();
    if (m_path.isEmpty())
        return;
    for (const QString& name : m_byStem ? listFilesNamedFor(m_path, m_stem) : listFiles(m_path, m_pattern))
        AddItem(name);
}

QString VbFileListBox::FileName() const
{
    const int row = ListIndex();
    return row >= 0 ? List(row) : QString();
}

} // namespace platform
