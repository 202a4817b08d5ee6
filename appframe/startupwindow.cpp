/*
 * Shows a picture window and runs the program's load from a zero timer, so load() works inside the
 * message loop and not within start().
 */
#include "appframe/startupwindow.h"

#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/twips.h"

#include <QScopeGuard>
#include <QTimer>

#include <cstdio>

namespace appframe {

StartupWindow::StartupWindow(QSize size) : QWidget(nullptr)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(size);
    m_picture = new platform::VbPicture(this);
    m_picture->setGeometry(rect());
}

StartupWindow::~StartupWindow() = default;

void StartupWindow::setPicture(const QImage& picture) { m_picture->setPicture(picture); }

void StartupWindow::start()
{
    platform::centreOnScreen(this);
    show();
    QTimer::singleShot(0, this, &StartupWindow::Form_Activate);
}

void StartupWindow::Form_Activate()
{
    if (m_ran)
        return;
    // Set before load(), so an activation that arrives while load() processes events returns at
    // once.
    m_ran = true;
    // Runs on every way out from here, exceptions included, and after the main window is shown.
    // The deletion is deferred because this method is still running on the object.
    const auto done = qScopeGuard([this] {
        close();
        deleteLater();
    });
    QWidget* mainWindow = nullptr;
    try {
        mainWindow = load();
    } catch (const DeclarationError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::fflush(stderr);
        platform::endProgram(1);
        return;
    }
    if (mainWindow) {
        platform::centreOnScreen(mainWindow);
        mainWindow->show();
    }
}

} // namespace appframe
