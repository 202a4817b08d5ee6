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
    Refresh();
}

void VbFileListBox::Refresh()
{
    Clear();
    if (m_path.isEmpty())
        return;
    for (const QString& name : listFiles(m_path, m_pattern))
        AddItem(name);
}

QString VbFileListBox::FileName() const
{
    const int row = ListIndex();
    return row >= 0 ? List(row) : QString();
}

} // namespace platform
