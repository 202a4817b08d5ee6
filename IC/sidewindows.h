#pragma once
// The windows kept on top beside the main window: the search window and the gate window.
#include "IC/formsearch.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace menukit {
class VbMenu;
}

namespace ic {

class FormGate;
class TypeBrowser;

// What the search and gate windows need of the main window.
class SideWindowsHost {
public:
    // The window the search and gate windows are shown over (the main window): the search
    // window searches while it exists.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;

protected:
    ~SideWindowsHost() = default;
};

// Handles of the menu items that open the side windows.
struct SideWindowMenus {
    QAction* M2SearchDetail;
    QAction* M2SearchTyp;
    QAction* M2SearchCase;
    QAction* M2SearchPin;
    menukit::VbMenu* M4Gate;
    QAction* M4GateAND;
    QAction* M4GateEXNOR;
    QAction* M4GateEXOR;
    QAction* M4GateNAND;
    QAction* M4GateNOR;
    QAction* M4GateOR;
};

// The search window, opened by one of the four search items in that item's mode (an open
// one goes first), hands a double-clicked hit to the type box; the gate window shows the
// symbol of the chosen gate, one window reused at its place. Both open over the main window
// and take the keyboard.
class SideWindows : public QObject, private SearchWindowOwner {
    Q_OBJECT
public:
    SideWindows(SideWindowsHost& host, const SideWindowMenus& menus, TypeBrowser& browser);

    // The windows while they are loaded; nullptr for none.
    FormSearch* searchWindow() const;
    FormGate* gateWindow() const;

    // Closes the search and gate windows where they are open (a running search stops).
    void close();
    // Enables or disables the open search and gate windows.
    void setEnabled(bool on);
    // Stops a running search.
    void stopSearch();

private:
    void openSearch(QAction* item);
    void showGate(const char* name);

    QWidget* dialogParent() override { return m_host.dialogParent(); }
    QString langCode() const override { return m_host.langCode(); }
    QString caseFolder() const override;
    const platform::RecordListModel* searchedRecords() const override;
    void showSearchHit(const QString& type) override;

    SideWindowsHost& m_host;
    SideWindowMenus m_menus;
    TypeBrowser& m_browser;
    QPointer<FormSearch> m_search;
    QPointer<FormGate> m_gate;
};

} // namespace ic
