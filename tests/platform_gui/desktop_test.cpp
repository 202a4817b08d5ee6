#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/desktop.h"
#include "platform/gui/forms.h"
#include "platform/gui/listbox.h"
#include "support/accessnames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;
using accessnames::spokenName;

namespace {

QLabel* labelAt(QWidget* parent, const QString& text, QRect where)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(where);
    return l;
}

template <class T>
T* at(QWidget* parent, QRect where)
{
    auto* w = new T(parent);
    w->setGeometry(where);
    return w;
}

} // namespace

TEST(AccessibleNames, ControlsSpeakWhatTheUserReadsBesideThem)
{
    QWidget window;
    window.resize(400, 300);
    // A box with its label left of it, one with its label above it, one with a label too
    // far away and a tooltip, one with a label whose buddy it is.
    labelAt(&window, QStringLiteral("Typ:"), {10, 10, 40, 20});
    auto* left = at<QLineEdit>(&window, {55, 10, 80, 20});
    labelAt(&window, QStringLiteral("Suchbegriff (Typ):"), {150, 10, 120, 14});
    auto* above = at<QLineEdit>(&window, {150, 26, 100, 20});
    labelAt(&window, QStringLiteral("weit weg"), {10, 100, 40, 20});
    auto* far = at<QLineEdit>(&window, {200, 100, 80, 20});
    far->setToolTip(QStringLiteral("Menge"));
    auto* buddy = labelAt(&window, QStringLiteral("&Gehäuse"), {10, 150, 60, 20});
    auto* box = at<QComboBox>(&window, {300, 150, 80, 20});
    box->addItems({QStringLiteral("TO92"), QStringLiteral("TO220")});
    buddy->setBuddy(box);
    // A combo box with its label left of it: the label becomes its buddy.
    labelAt(&window, QStringLiteral("Material:"), {10, 60, 60, 20});
    auto* material = at<QComboBox>(&window, {75, 60, 80, 20});
    material->addItems({QStringLiteral("Si"), QStringLiteral("Ge")});
    // Buttons: a caption, a picture with a tooltip, a caption set later.
    auto* captioned = new QPushButton(QStringLiteral("&Drucken"), &window);
    captioned->setGeometry(10, 200, 80, 24);
    auto* picture = at<QPushButton>(&window, {100, 200, 24, 24});
    picture->setToolTip(QStringLiteral("Suchen"));
    // A heading strip drawn as a picture, a box below each of its two cells.
    auto* strip = at<QWidget>(&window, {10, 240, 200, 17});
    setHeadings(strip, {{0, 100, QStringLiteral("Polarität")}, {100, 100, QStringLiteral("Spannung (V)")}});
    auto* pol = at<QLineEdit>(&window, {10, 260, 100, 20});
    auto* u = at<QLineEdit>(&window, {110, 260, 100, 20});
    // A name the program gave stays.
    auto* own = at<QLineEdit>(&window, {300, 10, 80, 20});
    own->setAccessibleName(QStringLiteral("eigener Name"));
    labelAt(&window, QStringLiteral("Nachbar"), {250, 10, 45, 20});
    // A picture the Tab key stops at speaks its tooltip; one it passes by is not named.
    auto* shown = at<QWidget>(&window, {300, 240, 60, 40});
    shown->setFocusPolicy(Qt::StrongFocus);
    shown->setToolTip(QStringLiteral("Abbildung des Typs"));
    auto* passed = at<QWidget>(&window, {300, 190, 60, 40});
    passed->setToolTip(QStringLiteral("Hintergrund"));

    nameControls(&window);
    EXPECT_EQ(spokenName(left), QStringLiteral("Typ:"));
    EXPECT_EQ(spokenName(above), QStringLiteral("Suchbegriff (Typ):"));
    EXPECT_EQ(spokenName(far), QStringLiteral("Menge"));
    EXPECT_EQ(accessnames::captionOf(box), QStringLiteral("Gehäuse"));
    EXPECT_EQ(accessnames::captionOf(material), QStringLiteral("Material:"));
    EXPECT_EQ(spokenName(captioned), QStringLiteral("Drucken"));
    EXPECT_EQ(spokenName(picture), QStringLiteral("Suchen"));
    EXPECT_EQ(spokenName(pol), QStringLiteral("Polarität"));
    EXPECT_EQ(spokenName(u), QStringLiteral("Spannung (V)"));
    EXPECT_EQ(spokenName(strip), QStringLiteral("Polarität, Spannung (V)"));
    EXPECT_EQ(spokenName(own), QStringLiteral("eigener Name"));
    EXPECT_EQ(spokenName(shown), QStringLiteral("Abbildung des Typs"));
    EXPECT_EQ(passed->accessibleName(), QString());
    // The combo box keeps Qt's own interface: it speaks its current item and offers its
    // items as children.
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(material);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Value), QStringLiteral("Si"));
    EXPECT_GE(combo->childCount(), 1);

    // A language switch: new captions, a new pass, the new names; a caption follows at once.
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->text() == QLatin1String("Typ:"))
            l->setText(QStringLiteral("Type:"));
    picture->setToolTip(QStringLiteral("Search"));
    setHeadings(strip, {{0, 100, QStringLiteral("Polarity")}, {100, 100, QStringLiteral("Voltage (V)")}});
    captioned->setText(QStringLiteral("&Print"));
    nameControls(&window);
    EXPECT_EQ(spokenName(left), QStringLiteral("Type:"));
    EXPECT_EQ(accessnames::captionOf(material), QStringLiteral("Material:"));
    EXPECT_EQ(spokenName(picture), QStringLiteral("Search"));
    EXPECT_EQ(spokenName(u), QStringLiteral("Voltage (V)"));
    EXPECT_EQ(spokenName(captioned), QStringLiteral("Print"));
    EXPECT_EQ(spokenName(own), QStringLiteral("eigener Name"));
}

// A combo box speaks one caption: Qt reads the first label whose buddy it is. The label the
// naming pass made its buddy gives way to the one the program chose (headWith), which every
// later pass keeps, and to a nearer heading found on a later pass; a label the program takes
// back heads nothing.
TEST(AccessibleNames, AComboBoxHasOneHeadingLabelAndTheProgramsChoiceWins)
{
    QWidget window;
    window.resize(400, 300);
    auto* box = at<QComboBox>(&window, {100, 100, 80, 20});
    box->addItems({QStringLiteral("C:\\"), QStringLiteral("H:\\")});
    auto* beside = labelAt(&window, QStringLiteral("Laufwerk:"), {40, 100, 55, 20});
    auto* chosen = labelAt(&window, QStringLiteral("Zielordner:"), {10, 250, 80, 20});
    nameControls(&window);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Laufwerk:")});

    headWith(chosen, box);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Zielordner:")});
    nameControls(&window);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Zielordner:")});

    // Taken back: the label heads nothing, and the nearest label heads the box again.
    headWith(chosen, nullptr);
    EXPECT_EQ(chosen->buddy(), nullptr);
    nameControls(&window);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Laufwerk:")});

    // A nearer heading on a later pass replaces the one an earlier pass gave.
    beside->move(0, 100);
    auto* path = labelAt(&window, QStringLiteral("Pfad:"), {60, 100, 35, 20});
    nameControls(&window);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Pfad:")});

    // The program takes the label the pass gave for its own: it heads the box wherever it stands.
    headWith(path, box);
    path->move(100, 250);
    nameControls(&window);
    EXPECT_EQ(accessnames::labelsOf(box), QStringList{QStringLiteral("Pfad:")});
}

TEST(AccessibleNames, GivenAsAWindowIsShownAndFramesSpeakTheirCaptionAndNameWhatTheyHold)
{
    QWidget window;
    window.resize(300, 200);
    auto* frame = at<VbFrame>(&window, {10, 10, 200, 100});
    frame->setCaption(QStringLiteral("Parametersuche - &Optionen"));
    auto* picture = at<QPushButton>(frame, {10, 30, 24, 24});
    picture->setToolTip(QStringLiteral("Kriterien übernehmen"));
    // A list without a label of its own, as the parameter search's hits.
    auto* hits = at<VbListBox>(frame, {40, 30, 150, 60});
    window.show();
    EXPECT_EQ(spokenName(picture), QStringLiteral("Kriterien übernehmen"));
    EXPECT_EQ(spokenName(frame), QStringLiteral("Parametersuche - Optionen"));
    EXPECT_EQ(spokenName(hits), QStringLiteral("Parametersuche - Optionen"));
    // A frame that shows data speaks it as it is, and follows every change.
    frame->setUseMnemonic(false);
    frame->setCaption(QStringLiteral("AT&T 1"));
    EXPECT_EQ(spokenName(frame), QStringLiteral("AT&T 1"));
}

TEST(WindowManagerHints, ButtonsAndFunctionsFollowWhatTheWindowCanDo)
{
    using H = WindowManagerHints;
    QWidget main(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    main.setFixedSize(200, 100);
    H h = windowManagerHints(&main);
    EXPECT_EQ(h.flags, quint32(H::Functions | H::Decorations));
    EXPECT_EQ(h.functions, quint32(H::Move | H::Minimise | H::Close));
    EXPECT_EQ(h.decorations, quint32(H::Border | H::Title | H::Menu | H::MinimiseButton));

    // Without a fixed size, a plain window may resize and maximise.
    QWidget plain;
    h = windowManagerHints(&plain);
    EXPECT_EQ(h.functions, quint32(H::Move | H::Resize | H::Minimise | H::Maximise | H::Close));
    EXPECT_EQ(h.decorations, quint32(H::Border | H::ResizeHandle | H::Title | H::Menu | H::MinimiseButton | H::MaximiseButton));
    // A plain window of fixed size has no maximise button.
    plain.setFixedSize(100, 100);
    h = windowManagerHints(&plain);
    EXPECT_EQ(h.functions, quint32(H::Move | H::Minimise | H::Close));
    EXPECT_FALSE(h.decorations & H::MaximiseButton);

    // Close removed: no close function; only title and border are drawn.
    QWidget wizard(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
    wizard.setFixedSize(300, 200);
    removeCloseMenu(&wizard);
    h = windowManagerHints(&wizard);
    EXPECT_EQ(h.flags, quint32(H::Functions | H::Decorations));
    EXPECT_EQ(h.functions, quint32(H::Move));
    EXPECT_EQ(h.decorations, quint32(H::Border | H::Title | H::Menu));
}

TEST(AccessibleNames, OwnWindowsAreAnnouncedAsWindows)
{
    installAccessibleInterfaces();
    QWidget main;
    QWidget tool(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget child(&main);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&tool)->role(), QAccessible::Dialog);
    EXPECT_NE(QAccessible::queryAccessibleInterface(&child)->role(), QAccessible::Window);
}

// A picture or rule that only decorates stays on the screen, and the bridge reports it as it
// reports a hidden control: a screen reader meets no unnamed object there. A reader that
// asked before the mark meets the decoration hidden too. A separator line is one from the
// start.
TEST(AccessibleNames, DecorationStaysOnTheScreenButNoReaderMeetsIt)
{
    QWidget window;
    window.resize(200, 100);
    auto* picture = at<VbPicture>(&window, {0, 0, 50, 100});
    auto* strip = at<VbPicture>(&window, {60, 80, 130, 5});
    auto* rule = new VbLine(&window, 60, 90, 190, 90, Qt::black);
    auto* caption = labelAt(&window, QStringLiteral("Willkommen"), {60, 10, 100, 20});
    window.show();
    EXPECT_EQ(accessnames::shownBlank(&window).size(), 2);
    keepFromReaders(picture);
    keepFromReaders(strip);
    for (QWidget* w : std::initializer_list<QWidget*>{picture, strip, rule}) {
        EXPECT_TRUE(w->isVisible());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_TRUE(i->state().invisible);
        EXPECT_FALSE(i->state().focusable);
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(caption)->state().invisible);
    EXPECT_EQ(spokenName(caption), QStringLiteral("Willkommen"));
    EXPECT_TRUE(accessnames::shownBlank(&window).isEmpty());
}

// A label kept from readers while blank is met as not showing until it has a text, then as
// its text, and again not once it is blank; a blank label not so kept (a result) is met.
TEST(AccessibleNames, ALabelKeptFromReadersWhileBlankIsMetOnceItHasText)
{
    QWidget window;
    window.resize(200, 100);
    auto* unit = labelAt(&window, QString(), {10, 10, 60, 20});
    auto* result = labelAt(&window, QString(), {10, 40, 60, 20});
    result->setObjectName(QStringLiteral("result"));
    window.show();
    keepFromReadersWhileBlank(unit);
    const auto met = [&] {
        QStringList names;
        for (const QString& line : accessnames::shownBlank(&window))
            names << line.section(QLatin1Char(' '), 0, 0);
        return names;
    };
    EXPECT_EQ(met(), QStringList{QStringLiteral("result")});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(unit)->state().invisible);
    unit->setText(QStringLiteral("mA"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(unit)->state().invisible);
    EXPECT_EQ(spokenName(unit), QStringLiteral("mA"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(unit)->role(), QAccessible::StaticText);
    unit->setText(QString());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(unit)->state().invisible);
}

TEST(WindowManagerHints, AMessageBoxNeverOffersToResize)
{
    using H = WindowManagerHints;
    // The box fixes its size as it shows, after the hints are written.
    QMessageBox box;
    box.setText(QStringLiteral("Datensatz löschen?"));
    const H h = windowManagerHints(&box);
    EXPECT_FALSE(h.functions & H::Resize);
    EXPECT_FALSE(h.decorations & H::ResizeHandle);
}
