// The IC main window's menus and controls: built in their designed places, captioned in
// a language.
#include "IC/form1controls.h"

#include "IC/icrecord.h"
#include "IC/ictexts.h"
#include "dbprofile/artwork.h"
#include "menukit/menukit.h"
#include "menukit/winmenu.h"
#include "platform/core/utf8text.h"
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/fonts.h"
#include "platform/gui/multiline.h"
#include "platform/gui/recordlist.h"
#include "platform/gui/twips.h"

#include <QMenuBar>

namespace ic {

using namespace platform;

namespace {

// Defaults to 8.25 points, not bold, the look of an ordinary control; larger or bold texts pass
// their own values.
QFont sansFont(double size = 8.25, bool bold = false) { return vbFont(QStringLiteral("MS Sans Serif"), size, bold); }

// Left, top, width and height are in twips, relative to the parent. The caption stays empty here;
// setForm1Captions fills it for the seven frames.
VbFrame* frame(QWidget* parent, int l, int t, int w, int h)
{
    auto* f = new VbFrame(parent);
    placeTwips(f, l, t, w, h);
    f->setCaptionFont(sansFont());
    return f;
}

// Gives a menu or menu item its designed name (its look stays the menu bar's).
template <class T>
T* designName(T* o, const char* name)
{
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

// Sets the plain 8.25 point font as well as the name, so a control that needs another font must
// get it after this call, as txtMenge, lblType, txtType and txtNote do. The argument comes back
// with its own type, so creating, naming and storing fit in one statement.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setFont(sansFont());
    return w;
}

} // namespace

// Entries appear in the order they are added, so moving a line here moves the entry on screen.
// Texts taken from the caption set can be replaced later by setForm1Captions; the literal ones
// (skins, languages, gates and the "?" menu) stay the same in every language.
Form1Menus buildForm1Menus(QMenuBar* bar)
{
    Form1Menus m;
    bar->setFont(sansFont());
    bar->setFixedHeight(kMenuBarPx);
    const Captions& c = designCaptions();
    using menukit::addMenu;
    m.Menu1 = designName(addMenu(bar, u(c.Menu1)), "Menu1");
    m.M1New = designName(m.Menu1->addAction(u(c.M1New)), "M1New");
    m.Menu1->addSeparator();
    m.M1Datasheet = designName(m.Menu1->addAction(u(c.M1Datasheet)), "M1Datasheet");
    m.Menu1->addSeparator();
    m.M1Print = designName(m.Menu1->addAction(u(c.M1Print)), "M1Print");
    m.Menu1->addSeparator();
    m.M1Exit = designName(m.Menu1->addAction(u(c.M1Exit)), "M1Exit");

    m.Menu2 = designName(addMenu(bar, u(c.Menu2)), "Menu2");
    m.M2Edit = designName(m.Menu2->addAction(u(c.M2Edit)), "M2Edit");
    m.M2Clear = designName(m.Menu2->addAction(u(c.M2Clear)), "M2Clear");
    m.Menu2->addSeparator();
    m.M2Search = designName(addMenu(m.Menu2, u(c.M2Search)), "M2Search");
    m.M2SearchDetail = designName(m.M2Search->addAction(u(c.M2SearchDetail)), "M2SearchDetail");
    m.M2SearchTyp = designName(m.M2Search->addAction(u(c.M2SearchTyp)), "M2SearchTyp");
    m.M2SearchCase = designName(m.M2Search->addAction(u(c.M2SearchCase)), "M2SearchCase");
    m.M2SearchPin = designName(m.M2Search->addAction(u(c.M2SearchPin)), "M2SearchPin");

    m.Menu3 = designName(addMenu(bar, u(c.Menu3)), "Menu3");
    m.M3InfoFolder = designName(m.Menu3->addAction(u(c.M3InfoFolder)), "M3InfoFolder");
    m.Menu3->addSeparator();
    m.M3Skin = designName(addMenu(m.Menu3, QStringLiteral("Skin")), "M3Skin");
    m.M3SkinXP = designName(m.M3Skin->addAction(QStringLiteral("OfficeXP")), "M3SkinXP");
    m.M3SkinStandard = designName(m.M3Skin->addAction(QStringLiteral("Standard")), "M3SkinStandard");
    m.M3SkinButton = designName(m.M3Skin->addAction(QStringLiteral("Button")), "M3SkinButton");
    m.M3SkinGradient = designName(m.M3Skin->addAction(QStringLiteral("Gradient")), "M3SkinGradient");
    m.Menu3->addSeparator();
    m.M3Lang = designName(addMenu(m.Menu3, u(c.M3Lang)), "M3Lang");
    m.M3LangDE = designName(m.M3Lang->addAction(QStringLiteral("deutsch")), "M3LangDE");
    m.M3LangFR = designName(m.M3Lang->addAction(QStringLiteral("français")), "M3LangFR");
    m.M3LangNL = designName(m.M3Lang->addAction(QStringLiteral("dutch")), "M3LangNL");
    m.M3LangUK = designName(m.M3Lang->addAction(QStringLiteral("english")), "M3LangUK");

    // The ampersand makes the question mark the menu's mnemonic and is not shown itself.
    m.Menu4 = designName(addMenu(bar, QStringLiteral("&?")), "Menu4");
    m.M4Help = designName(m.Menu4->addAction(u(c.M4Help)), "M4Help");
    m.M4Note = designName(m.Menu4->addAction(u(c.M4Note)), "M4Note");
    m.M4Gate = designName(addMenu(m.Menu4, u(c.M4Gate)), "M4Gate");
    m.M4GateAND = designName(m.M4Gate->addAction(QStringLiteral("AND")), "M4GateAND");
    m.M4GateEXNOR = designName(m.M4Gate->addAction(QStringLiteral("EXNOR")), "M4GateEXNOR");
    m.M4GateEXOR = designName(m.M4Gate->addAction(QStringLiteral("EXOR")), "M4GateEXOR");
    m.M4GateNAND = designName(m.M4Gate->addAction(QStringLiteral("NAND")), "M4GateNAND");
    m.M4GateNOR = designName(m.M4Gate->addAction(QStringLiteral("NOR")), "M4GateNOR");
    m.M4GateOR = designName(m.M4Gate->addAction(QStringLiteral("OR")), "M4GateOR");
    m.Menu4->addSeparator();
    m.M4About = designName(m.Menu4->addAction(u(c.M4About)), "M4About");
    // Each skin and language item can carry a tick. No action group is made here, so Qt does not
    // clear one tick when another is set: the code that handles a choice has to set the ticks of
    // the whole group.
    for (QAction* a : {m.M3SkinXP, m.M3SkinStandard, m.M3SkinButton, m.M3SkinGradient, m.M3LangDE, m.M3LangFR, m.M3LangNL, m.M3LangUK})
        a->setCheckable(true);
    return m;
}

// Each control belongs to its parent widget, which deletes it; the struct holds plain pointers
// that must not outlive the window. Places inside a frame count from that frame's corner, not from
// the client area. Later siblings lie above earlier ones, which matters where controls share a
// place.
Form1Controls buildForm1Controls(QWidget* client)
{
    Form1Controls w;
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);

    // Three columns share the client area: 120 to 2415, 2520 to 7455 and 7560 to 10455 twips
    // across, with gaps of 105. Each ends at 6135 down, for example Frame7 at 5400 + 735 and
    // Frame2 at 3120 + 3015, so a changed height needs its neighbours changed too.
    w.ListView1 = named(new VbListView(client), "ListView1");
    placeTwips(w.ListView1, 120, 120, 2295, 4335);
    setBackColor(w.ListView1, vbColor(kListBackground));

    w.Frame3 = named(frame(client, 120, 4560, 2295, 735), "Frame3");
    w.txtSuch = named(new VbTextBox(w.Frame3), "txtSuch");
    placeTwips(w.txtSuch, 120, 300, 1695, 285);
    w.txtSuch->setBackColor(edit);
    w.txtSuch->keyPress = jumpKeyFilter;
    w.cmdUp = named(new VbCommandButton(QString(), w.Frame3), "cmdUp");
    placeTwips(w.cmdUp, 1920, 240, 255, 195);
    // The picture is made for the button's pixel size, so the button has to be placed before its
    // width and height are read.
    w.cmdUp->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::UpTriangle, w.cmdUp->width(),
                                                     w.cmdUp->height()));
    w.cmdDown = named(new VbCommandButton(QString(), w.Frame3), "cmdDown");
    placeTwips(w.cmdDown, 1920, 435, 255, 195);
    w.cmdDown->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::DownTriangle,
                                                       w.cmdDown->width(), w.cmdDown->height()));

    w.Frame7 = named(frame(client, 120, 5400, 2295, 735), "Frame7");
    w.txtMenge = named(new VbTextBox(w.Frame7), "txtMenge");
    placeTwips(w.txtMenge, 120, 300, 1455, 285);
    w.txtMenge->setBackColor(info);
    w.txtMenge->setAlignment(VbAlign::Center);
    w.txtMenge->setTypingLimit(4);
    w.txtMenge->setLocked(true);
    w.txtMenge->setFont(sansFont(8.25, true));
    // A key code set to 0 is dropped. Digits and 8, the backspace, pass: '7' (55) stays, while '-'
    // (45) becomes 0, so no sign or decimal point can be typed.
    w.txtMenge->keyPress = [](int& k) {
        if (!(k >= '0' && k <= '9') && k != 8)
            k = 0;
    };
    w.VScroll1 = named(new VbScrollBar(w.Frame7), "VScroll1");
    // Begins at 1560, 15 twips before the box ends (120 + 1455 = 1575), so the borders overlap and
    // the two look joined.
    placeTwips(w.VScroll1, 1560, 300, 255, 315);
    // The scroll bar steps the quantity the box shows: a screen reader hears that quantity.
    w.VScroll1->speakValueOf(w.txtMenge);
    w.cmdSafe = named(new VbCommandButton(QString(), w.Frame7), "cmdSafe");
    placeTwips(w.cmdSafe, 1860, 300, 315, 315);
    w.cmdSafe->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::FloppyDisk, w.cmdSafe->width(),
                                                       w.cmdSafe->height()));

    w.lblType = named(new VbLabel(client), "lblType");
    // Covers 2520 to 7455, the same strip as Frame5 and Frame6 together. The label starts visible
    // and the frames hidden; being created later, they lie above it once shown.
    placeTwips(w.lblType, 2520, 120, 4935, 735);
    w.lblType->setBackColor(info);
    w.lblType->setBorderSingle(true);
    w.lblType->setAlignment(VbAlign::Center);
    w.lblType->setFont(sansFont(24, true));
    // A type text may hold an ampersand; without this it would be taken as a mnemonic mark and
    // vanish from the label.
    w.lblType->setUseMnemonic(false);

    w.Frame5 = named(frame(client, 2520, 120, 2415, 735), "Frame5");
    w.Frame5->setVisible(false);
    w.txtType = named(new VbTextBox(w.Frame5), "txtType");
    placeTwips(w.txtType, 120, 300, 2175, 285);
    w.txtType->setBackColor(edit);
    w.txtType->setTypingLimit(kTypeLimit);
    w.txtType->setFont(sansFont(8.25, true));
    w.txtType->keyPress = typeKeyFilter;

    w.Frame6 = named(frame(client, 5040, 120, 2415, 735), "Frame6");
    w.Frame6->setVisible(false);
    w.cboCase = named(new VbComboBox(VbComboBox::Style::DropDownList, w.Frame6), "cboCase");
    placeTwips(w.cboCase, 120, 300, 2175, 315);
    w.cboCase->setBackColor(edit);
    w.File1 = named(new VbFileListBox(w.Frame6), "File1");
    // The top of 1080 lies below the frame's height of 735, so the frame clips this list even if
    // it is made visible: it can hold file names but not show them in this place.
    placeTwips(w.File1, 120, 1080, 2175, 675);
    w.File1->setPattern(QStringLiteral("*.bmp"));
    w.File1->setVisible(false);

    w.Frame1 = named(frame(client, 2520, 960, 4935, 2055), "Frame1");
    w.txtNote = named(new VbMultiLineBox(w.Frame1), "txtNote");
    placeTwips(w.txtNote, 120, 360, 4695, 1575);
    w.txtNote->setBackColor(info);
    w.txtNote->setLocked(true);
    w.txtNote->setFont(sansFont(8.25, true));
    w.txtNote->keyPress = noteKeyFilter;
    w.txtNote2 = named(new VbTextBox(w.Frame1), "txtNote2");
    // txtNote2 and txtPin2 lie side by side within the area of txtNote (240 to 2295 and 2400 to
    // 4455 twips, inside 120 to 4815) and start hidden so that they do not cover it.
    placeTwips(w.txtNote2, 240, 480, 2055, 1215);
    w.txtNote2->setVisible(false);
    w.txtPin2 = named(new VbTextBox(w.Frame1), "txtPin2");
    placeTwips(w.txtPin2, 2400, 480, 2055, 1215);
    w.txtPin2->setVisible(false);

    w.Frame2 = named(frame(client, 2520, 3120, 4935, 3015), "Frame2");
    w.txtPin = named(new VbMultiLineBox(w.Frame2), "txtPin");
    placeTwips(w.txtPin, 120, 360, 4695, 2535);
    w.txtPin->setBackColor(info);
    w.txtPin->setLocked(true);
    w.txtPin->keyPress = noteKeyFilter;

    w.PicCase = named(new VbPicture(client), "PicCase");
    placeTwips(w.PicCase, 7560, 120, 2895, 4695);
    w.PicCase->setBorder(true);
    w.PicCase->setBackColor(systemColor(15));

    w.Frame4 = named(frame(client, 7560, 4920, 2895, 1215), "Frame4");
    w.FileInfo = named(new VbFileListBox(w.Frame4), "FileInfo");
    placeTwips(w.FileInfo, 120, 360, 2655, 675);
    setBackColor(w.FileInfo, vbColor(kListBackground));

    w.cmdOK = named(new VbCommandButton(QStringLiteral("OK"), client), "cmdOK");
    // cmdOK and cmdOK2 share one place, so only one of them can be seen and clicked at a time.
    // With cmdCancel they lie over Frame4 (7680 to 10335 inside 7560 to 10455) and start hidden,
    // which leaves the file list in view.
    placeTwips(w.cmdOK, 7680, 5160, 2655, 375);
    w.cmdOK->setVisible(false);
    w.cmdOK2 = named(new VbCommandButton(QStringLiteral("OK2"), client), "cmdOK2");
    placeTwips(w.cmdOK2, 7680, 5160, 2655, 375);
    w.cmdOK2->setVisible(false);
    // The button texts given here hold only until setForm1Captions sets those of a language.
    w.cmdCancel = named(new VbCommandButton(QStringLiteral("Command2"), client), "cmdCancel");
    placeTwips(w.cmdCancel, 7680, 5640, 2655, 375);
    w.cmdCancel->setVisible(false);

    // At 60000 wide, against 10455 where the last column ends, the rule crosses the client area at
    // any usual window width; the parent clips the rest.
    w.Image1 = named(rulePicture(client, 0, 0, 60000, 30), "Image1");
    w.Image1->setBackColor(systemColor(16));

    // Working controls below the client area.
    w.Temp = named(new VbTextBox(client), "Temp");
    placeTwips(w.Temp, 1440, 7800, 4575, 285);
    w.Temp->setText(QStringLiteral("Temp"));
    w.Temp->setVisible(false);
    w.lblLang = named(new VbLabel(client), "lblLang");
    placeTwips(w.lblLang, 6120, 7800, 615, 255);
    w.lblLang->setCaption(QStringLiteral("lblLang"));
    w.lblLang->setVisible(false);

    return w;
}

// Only replaces texts, so it can run again at each change of language without rebuilding anything.
// Both structs must come from the build functions: their members start as nullptr and are used
// here without a check. Record contents, such as the text in lblType, are left alone.
void setForm1Captions(QWidget& window, const Form1Menus& menus, const Form1Controls& controls, const Captions& c)
{
    // Menus and submenus take setTitle, items take setText. A new entry with a translated text
    // needs a line both here and in buildForm1Menus.
    menus.Menu1->setTitle(u(c.Menu1));
    menus.M1New->setText(u(c.M1New));
    menus.M1Datasheet->setText(u(c.M1Datasheet));
    menus.M1Print->setText(u(c.M1Print));
    menus.M1Exit->setText(u(c.M1Exit));
    menus.Menu2->setTitle(u(c.Menu2));
    menus.M2Edit->setText(u(c.M2Edit));
    menus.M2Clear->setText(u(c.M2Clear));
    menus.M2Search->setTitle(u(c.M2Search));
    menus.M2SearchDetail->setText(u(c.M2SearchDetail));
    menus.M2SearchTyp->setText(u(c.M2SearchTyp));
    menus.M2SearchCase->setText(u(c.M2SearchCase));
    menus.M2SearchPin->setText(u(c.M2SearchPin));
    menus.Menu3->setTitle(u(c.Menu3));
    menus.M3InfoFolder->setText(u(c.M3InfoFolder));
    menus.M3Lang->setTitle(u(c.M3Lang));
    menus.M4Help->setText(u(c.M4Help));
    menus.M4Note->setText(u(c.M4Note));
    menus.M4Gate->setTitle(u(c.M4Gate));
    menus.M4About->setText(u(c.M4About));
    controls.Frame1->setCaption(u(c.Frame1));
    controls.Frame2->setCaption(u(c.Frame2));
    controls.Frame3->setCaption(u(c.Frame3));
    controls.Frame4->setCaption(u(c.Frame4));
    controls.Frame5->setCaption(u(c.Frame5));
    controls.Frame6->setCaption(u(c.Frame6));
    controls.Frame7->setCaption(u(c.Frame7));
    window.setWindowTitle(u(c.Form1));
    controls.cmdOK->setCaption(u(c.cmdOK));
    controls.cmdOK2->setCaption(u(c.cmdOK2));
    controls.cmdCancel->setCaption(u(c.cmdCancel));
}

} // namespace ic
