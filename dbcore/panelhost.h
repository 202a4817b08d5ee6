#pragma once
// What a record panel and the field kinds reach of the window they serve.

#include "dbdata/hfe.h"

#include <QString>

#include <memory>
#include <optional>

namespace dbprofile { struct DbProfile; }
namespace platform {
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbPicture;
class VbScrollBar;
class VbTextBox;
}

namespace dbcore {

class RecordPanel;

// What a record panel needs of the main window it serves.
class PanelHost {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The file of a picture name in the picture folder; empty for a name that could lead
    // outside it.
    virtual QString picturePath(const QString& name) const = 0;
    // The current-gain criterion in force; none while no criterion is set.
    virtual std::optional<dbdata::HfeCriterion> gainCriterion() const = 0;
    // The window title as shown.
    virtual QString windowCaption() const = 0;
    // The language code of the window's texts.
    virtual QString langCode() const = 0;

protected:
    ~PanelHost() = default;
};

// Makes the record panel of a family whose window layout, printouts or datasheet differ
// from the transistor family's, for the window it serves. A program hands its own to the
// library when it runs (runDatabaseProgram); none: the transistor panel.
using PanelFactory = std::unique_ptr<RecordPanel> (*)(PanelHost& host);

// The controls of the record area every family's window has and the window drives itself
// (windowControlNames()), under their designed names.
struct PanelControls {
    platform::VbFrame* Frame1 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbPicture* Image2 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOKNew = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
};

} // namespace dbcore
