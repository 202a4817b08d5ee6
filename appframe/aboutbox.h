#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

#include <QImage>
#include <QPointer>
#include <QString>

namespace appframe {

// The about box's background: 465 x 233 px, dark blue with faint circuit traces, dark
// enough everywhere for white text. The traces and the rule keep clear of the about
// boxes' label areas (8 to 281 px across; 8 to 73, 80 to 113 and 136 to 169 px down), so
// behind every label the picture is one plain colour per row.
QImage aboutBackground();

// The copyright line of the about box.
QString copyrightNotice();

// "Bauteile: 1.234" and its French, Dutch and English forms: the number of records as the
// about box shows it; empty for a code other than the four.
QString componentsLine(const QString& code, int count);
// "Abbildungen: 56" and the other forms: the number of pictures; empty for another code.
QString picturesLine(const QString& code, int count);

// What an about box needs of the main window that opens it.
class AboutBoxOwner {
public:
    // The window the box is shown over (the main window).
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // The caption of the menu item that opens the box (with its "&").
    virtual QString aboutItemCaption() const = 0;
    virtual int recordCount() const = 0;
    // The box goes: the owner enables again what the opening disabled.
    virtual void aboutBoxClosing() = 0;

protected:
    ~AboutBoxOwner() = default;
};

// What the database programs' about boxes share: white labels over the dark picture, the
// program's title, version and copyright in the first three of them, the caption
// "<menu item> [Lumora]", and the OK button. OK (Enter and Escape press it) and the close
// box close the box; every way of closing it tells the owner, while the owner's window
// exists. A program's box places its own controls and fills its counts.
class AboutBox : public platform::VbToolForm {
    Q_OBJECT
protected:
    explicit AboutBox(AboutBoxOwner& owner);

    // A label over the picture: white on the picture, "#" until the box is loaded.
    platform::VbLabel* addLabel(const char* name, int leftTwips, int topTwips, int widthTwips, int heightTwips,
                                const QFont& font, platform::VbAlign align);
    // The OK button at its place.
    platform::VbCommandButton* addOkButton(int leftTwips, int topTwips);
    // The caption from the owner's menu item; title, version and notice into the labels.
    void loadHeading(platform::VbLabel* title, platform::VbLabel* version, platform::VbLabel* notice);

    // The owner while its window exists; nullptr once it has gone.
    AboutBoxOwner* owner() const { return m_ownerWindow ? &m_owner : nullptr; }

    void Form_Unload() override;

private slots:
    void cmdOK_Click();

private:
    AboutBoxOwner& m_owner;
    QPointer<QWidget> m_ownerWindow;
};

} // namespace appframe
