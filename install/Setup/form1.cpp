#include "install/Setup/form1.h"

#include "install/core/starter.h"
#include "install/formkit.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/shell.h"
#include "platform/gui/twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace setup {

using namespace platform;

namespace {

// Outer width 3600 twips, without a control box. The designed height (1185 twips) leaves
// the picture's lower edge (825 twips) outside the client area: the client area is made
// tall enough to show it whole, with the margin it has above.
constexpr int kClientWidthTwips = 3600 - 2 * kFramePx * kTwipsPerPixel;
constexpr int kClientHeightTwips = 825 + 360;

// A disc beside the text.
QImage discPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(250, 250, 255));
    g.setColorAt(0.6, QColor(190, 200, 230));
    g.setColorAt(1, QColor(150, 160, 200));
    p.setBrush(g);
    p.setPen(QColor(90, 90, 120));
    p.drawEllipse(r);
    p.setBrush(systemColor(15));
    p.drawEllipse(r.center(), r.width() / 8, r.height() / 8);
    return image;
}

} // namespace

Form1::Form1() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // A fixed single border without a control box: no Close button, no system menu.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Lumora"));
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    Image1 = new VbPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 360, 360, 480, 465);
    Image1->setPicture(discPicture(Image1->size()));
    Label1 = new VbLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 1200, 480, 1935, 255);
    Label1->setAlignment(VbAlign::Center);
    Label1->setCaption(QStringLiteral("Please wait"));
    lstWindows = new VbListBox(this);
    lstWindows->setObjectName(QStringLiteral("lstWindows"));
    lstWindows->hide();
    File1 = new VbFileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();
}

QString Form1::GetSystemDir() { return places::systemFolder(); }

void Form1::RunSetupAndWait()
{
    setVisible(false);
    doEvents();
    // Waits in a local event loop for the program's end, without polling; a program that
    // is missing or cannot be started is not waited for.
    shell().startAndWait(programPath(SourcePath, QStringLiteral("finst\\Setup.exe")));
}

void Form1::CloseDriveWindows()
{
    lstWindows->Clear();
    const QStringList urls = install::closeDriveWindows(shell().explorerWindows(), install::driveSearchText(SourcePath));
    for (const QString& url : urls)
        lstWindows->AddItem(url);
}

void Form1::Form_Load()
{
    SourcePath = install::withTrailingSeparator(AppInfo::path());
    doEvents();
    RunSetupAndWait();
    doEvents();
    int error = 0;
    bool madeDriveC = false;
    if (!install::createSetupMarker(&error, &madeDriveC)) {
        MsgBox(install::markerFailureText(error), vbCritical, QStringLiteral("Lumora"));
        close();
        return;
    }
    doEvents();
    CloseDriveWindows();
    doEvents();
    // From here on every failure is passed over.
    install::centreOnScreen(this);
    // The copy below does not yield, so the window must be drawn before it starts.
    install::showDrawn(this);
    doEvents();
    const QString inst = resolvePath(SourcePath, QStringLiteral("inst"));
    File1->setPath(inst);
    install::copyToSystemFolder(inst, GetSystemDir());
    doEvents();
    if (madeDriveC)
        qputenv(install::kDriveCMadeVariable, QFile::encodeName(places::driveFolder(QLatin1Char('C'))));
    else
        qunsetenv(install::kDriveCMadeVariable);
    shell().startProgram(programPath(SourcePath, QStringLiteral("lumorastp.exe")));
    doEvents();
    close();
}

} // namespace setup
