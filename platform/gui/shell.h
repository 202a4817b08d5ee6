#pragma once
#include "platform/core/shell.h"

#include <memory>

class QLocalServer;

namespace platform {

// QProcess, QDesktopServices and a QLocalServer named from the key and the user id, in the
// user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder). Claims are serialised
// by a QLockFile beside it; a server name left by a dead process is removed; a name or lock
// that belongs to another user is left alone and the start goes on without the hand-over.
class QtShell : public Shell {
public:
    QtShell();
    ~QtShell() override;
    bool startProgram(const QString& path) override;
    void openDocument(const QString& path) override;
    std::optional<int> startAndWait(const QString& path, const QStringList& arguments = {}) override;
    QList<ExplorerWindow> explorerWindows() override;
    bool claimSingleInstance(const QString& key, std::function<void()> onActivate) override;

    // The local server's full socket path used for a key.
    static QString instanceServerName(const QString& key);

private:
    std::unique_ptr<QLocalServer> mServer;
};

Shell& shell();             // the installed one (Qt implementation by default)
void setShell(Shell* s);    // nullptr restores the Qt implementation; not owned

} // namespace platform
