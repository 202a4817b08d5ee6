#pragma once
// What every collaborator of a database main window reaches of the window it serves.
#include <QString>

class QMenuBar;
class QWidget;

namespace dbprofile { struct DbProfile; }

namespace dbcore {

class RecordPanel;

// The part of the main window its collaborators (browsing, parameter search, editing, the
// current-gain criterion, the picture chooser, the printouts) share: the program's profile,
// the record panel, the window's language and picture folder, whether a search is under
// way, and the three things they do with the window itself. What only one collaborator
// needs is that collaborator's own host.
class WindowContext {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The detail area and criteria: the record shown, edited, stored and searched, and the
    // printouts' and datasheet's lines.
    virtual RecordPanel& panel() const = 0;
    // The language code of the window ("DE", "FR", "NL", "UK" or anything else).
    virtual QString langCode() const = 0;
    // The file of a picture name in the picture folder; empty for a name that could lead
    // outside it.
    virtual QString picturePath(const QString& name) const = 0;
    // A type search or a parameter search is under way.
    virtual bool searchRunning() const = 0;

    // The window taken from the user while a collaborator's dialog is open or a record is
    // stored, and given back.
    virtual void setWindowEnabled(bool on) = 0;
    // The four top menus enabled or disabled together, and the menu bar that holds them
    // (held still with them while a search runs).
    virtual void setTopMenusEnabled(bool on) = 0;
    virtual QMenuBar* windowMenuBar() const = 0;
    // The window as the opener of the collaborators' dialogs: what they are shown over and
    // placed by, what a paint hold holds and a focus return watches.
    virtual QWidget* dialogParent() = 0;

protected:
    ~WindowContext() = default;
};

} // namespace dbcore
