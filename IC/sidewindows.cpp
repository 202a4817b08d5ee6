// The IC main window's side windows: search and gate.
#include "IC/sidewindows.h"

#include "IC/formgate.h"
#include "IC/ictexts.h"
#include "IC/packagepictures.h"
#include "IC/typebrowser.h"
#include "menukit/winmenu.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/twips.h"

#include <QAction>

namespace ic {

using namespace platform;

namespace {

// The QPointer turns null by itself when the dialog is destroyed, but a dialog can also exist
// without being loaded. Both cases give nullptr, so callers need only one test.
template <class Dialog>
Dialog* loadedOnly(const QPointer<Dialog>& dialog)
{
    return dialog && dialog->isLoaded() ? dialog.data() : nullptr;
}

} // namespace

// The menu handles are copied, while the host and the browser are kept as references and must
// outlive this object.
SideWindows::SideWindows(SideWindowsHost& host, const SideWindowMenus& menus, TypeBrowser& browser)
    : m_host(host), m_menus(menus), m_browser(browser)
{
    // Each connection carries its own item, because openSearch takes both the mode and the
    // window's title from it.
    for (QAction* item : {m_menus.M2SearchDetail, m_menus.M2SearchTyp, m_menus.M2SearchCase, m_menus.M2SearchPin})
        connect(item, &QAction::triggered, this, [this, item] { openSearch(item); });
    const std::pair<QAction*, const char*> gates[] = {{m_menus.M4GateAND, "AND"},   {m_menus.M4GateEXNOR, "EXNOR"},
                                                      {m_menus.M4GateEXOR, "EXOR"}, {m_menus.M4GateNAND, "NAND"},
                                                      {m_menus.M4GateNOR, "NOR"},   {m_menus.M4GateOR, "OR"}};
    // The init capture copies the pointer out of the structured binding. It points to a string
    // literal, so it stays valid after the local table is gone.
    for (const auto& [item, name] : gates)
        connect(item, &QAction::triggered, this, [this, name = name] { showGate(name); });
}

FormSearch* SideWindows::searchWindow() const { return loadedOnly(m_search); }
FormGate* SideWindows::gateWindow() const { return loadedOnly(m_gate); }

void SideWindows::close()
{
    if (FormSearch* search = searchWindow())
        search->Unload();
    if (FormGate* gate = gateWindow())
        gate->Unload();
}

void SideWindows::setEnabled(bool on)
{
    if (FormSearch* search = searchWindow())
        search->setEnabled(on);
    if (FormGate* gate = gateWindow())
        gate->setEnabled(on);
}

void SideWindows::stopSearch()
{
    if (FormSearch* search = searchWindow())
        search->stopSearch();
}

QString SideWindows::caseFolder() const { return PackagePictures::caseFolder(); }
const RecordListModel* SideWindows::searchedRecords() const { return m_browser.records(); }
void SideWindows::showSearchHit(const QString& type) { m_browser.showType(type); }

void SideWindows::openSearch(QAction* item)
{
    if (FormSearch* open = searchWindow())
        open->Unload();
    // Pending events run here and one of them may end the program, so the check below must come
    // after this call and before a new window is made.
    doEvents();
    if (isEnding())
        return;
    // Description is the fallback for M2SearchDetail; a further search item would land there too
    // unless it gets its own branch.
    const SearchMode mode = item == m_menus.M2SearchTyp    ? SearchMode::Type
                            : item == m_menus.M2SearchCase ? SearchMode::Package
                            : item == m_menus.M2SearchPin  ? SearchMode::Pinout
                                                           : SearchMode::Description;
    auto* search = new FormSearch(*this, mode, stripMnemonic(item->text()));
    // Stored before Form_Load, so that searchWindow() called during the load no longer looks at
    // the previous window.
    m_search = search;
    search->Form_Load();
    if (!search->isLoaded())
        return;
    centreOnScreen(search);
    showActivated(search, m_host.dialogParent());
}

void SideWindows::showGate(const char* name)
{
    FormGate* gate = gateWindow();
    // Remembered now, since the gate pointer is set in either case by the time the centring is
    // decided.
    const bool fresh = gate == nullptr;
    if (fresh) {
        gate = new FormGate;
        m_gate = gate;
    }
    // For "AND" the title is "AND-" followed by the gate menu's title, and the picture is
    // Gate\AND.bmp, resolved against the case folder.
    gate->showPicture(QString::fromLatin1(name) + QLatin1Char('-') + m_menus.M4Gate->title(),
                      resolvePath(caseFolder(), QStringLiteral("Gate\\") + QString::fromLatin1(name) + QStringLiteral(".bmp")),
                      gateName(m_host.langCode(), QString::fromLatin1(name)));
    // Only a new window is centred; one already open stays where the user has put it.
    if (fresh)
        centreOnScreen(gate);
    showActivated(gate, m_host.dialogParent());
}

} // namespace ic
