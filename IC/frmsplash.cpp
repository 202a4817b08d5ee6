#include "IC/frmsplash.h"

#include "IC/artwork.h"
#include "IC/form1.h"
#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

frmSplash::frmSplash(std::unique_ptr<Form1>& mainWindow)
    // The data file is read, and put in the order of the sorted record list, while the
    // program builds its windows.
    : dbcore::DataSplash(QSize(twipsToPx(4395), twipsToPx(1815)), Form1::dataFilePath(), kColumnCount, true),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setPicture(artwork::splashPicture(width(), height()));
}

dbcore::StartupTarget& frmSplash::mainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<Form1>();
        m_mainWindow->Form_Load();
    }
    return *m_mainWindow;
}

void frmSplash::beforeDataFile() { m_mainWindow->addColumns(); }

} // namespace ic
