#pragma once
#include "install/core/copyjob.h"
#include "install/core/fileops.h"
#include "install/Purgel/form1.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>

// A temporary home whose path holds a blank and a "$", with every place of the old
// platform mapped inside it: drive C, a fixed drive H (the home), the medium as drive D,
// the desktop and the applications folder. Each test starts with a small medium whose
// "Lumora" folder is an installation tree.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return m_home; }
    QString driveC() const { return m_home + QStringLiteral("/drive_c"); }
    QString medium() const { return m_home + QStringLiteral("/medium"); }
    QString desktop() const { return m_home + QStringLiteral("/Desktop"); }
    QString applications() const { return m_home + QStringLiteral("/.local/share/applications"); }
    QString recordPath() const { return driveC() + QStringLiteral("/lumora.zdt"); }
    QString markerPath() const { return driveC() + QStringLiteral("/lumora.tmp"); }

    // Writes the medium's list of what it holds, as the build does, from its "Lumora" folder.
    void writeMediumList() const;
    // The request of a wizard that installs into the home's folder "Programme".
    install::InstallRequest request(const QString& language = QStringLiteral("English")) const;
    // The installation folder of request(), on this system.
    QString installed() const { return m_home + QStringLiteral("/Programme/Lumora"); }

    // Every entry below the home (links not followed), with the bytes of each file, so a
    // test sees that nothing changed.
    QMap<QString, QByteArray> snapshot() const { return snapshotOf(m_home); }
    static QMap<QString, QByteArray> snapshotOf(const QString& root);

    // A folder outside the home, holding a sentinel and a copy of the installation tree's
    // names: the target of the links a test plants. After each test it must be unchanged.
    QString outside() const { return m_outside.path(); }

    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // Fails the test unless every place lies inside the temporary home.
    void expectPlacesInsideHome() const;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    QMap<QString, QByteArray> m_outsideBefore;
    QString m_home;
    QMap<QByteArray, QByteArray> m_savedEnv;
};

// Presses a window's proceed button (Next, Finish) as a click would.
template <class Form>
void next(Form& form)
{
    form.template control<platform::VbCommandButton>(QStringLiteral("cmdOK"))->click();
}

// The caption of a window's label, by its designed name.
template <class Form>
QString caption(Form& form, const char* label)
{
    return form.template control<platform::VbLabel>(QString::fromUtf8(label))->caption();
}

// Thrown from a step to end a run on the spot, leaving the disk as a killed process would.
struct StopRun {};

// File operations that fail as a full disk or a busy file would: the operation numbered
// failAt (counting from 1) fails, or every operation on a path ending in failPath.
class FailingFileOps : public install::FileOps {
public:
    FailingFileOps() { install::setFileOps(this); }
    ~FailingFileOps() override { install::setFileOps(nullptr); }
    FailingFileOps(const FailingFileOps&) = delete;
    FailingFileOps& operator=(const FailingFileOps&) = delete;

    int failAt = 0;
    QString failPath;
    QString failRemovalPath;   // only deleting a file of this ending fails
    int failError = 0;         // the error number a failing operation leaves
    int count = 0;

    bool makeFolder(const QString& path) override { return pass(path) && FileOps::makeFolder(path); }
    bool copyFile(const QString& from, const QString& to) override
    {
        if (onCopy)
            onCopy();
        return pass(to) && FileOps::copyFile(from, to);
    }
    bool writeFile(const QString& path, const QByteArray& bytes) override
    {
        return pass(path) && FileOps::writeFile(path, bytes);
    }
    bool removeFile(const QString& path) override
    {
        if (!failRemovalPath.isEmpty() && path.endsWith(failRemovalPath))
            return false;
        return pass(path) && FileOps::removeFile(path);
    }
    bool makeFolderAt(const install::Folder& at, const QString& name, install::EntryId* made) override
    {
        return pass(at.pathOf(name)) && FileOps::makeFolderAt(at, name, made);
    }
    bool copyFileAt(const QString& from, const install::Folder& at, const QString& name, install::EntryId* made) override
    {
        return pass(at.pathOf(name)) && FileOps::copyFileAt(from, at, name, made);
    }
    bool createFileAt(const install::Folder& at, const QString& name, const QByteArray& bytes, install::EntryId* made) override
    {
        return pass(at.pathOf(name)) && FileOps::createFileAt(at, name, bytes, made);
    }
    bool appendAt(const install::Folder& at, const QString& name, const QByteArray& bytes) override
    {
        return pass(at.pathOf(name)) && FileOps::appendAt(at, name, bytes);
    }
    bool removeFileAt(const install::Folder& at, const QString& name, const install::EntryId* expected) override
    {
        if (!failRemovalPath.isEmpty() && at.pathOf(name).endsWith(failRemovalPath))
            return false;
        return pass(at.pathOf(name)) && FileOps::removeFileAt(at, name, expected);
    }
    bool removeFolderAt(const install::Folder& at, const QString& name, const install::EntryId* expected) override
    {
        return pass(at.pathOf(name)) && FileOps::removeFolderAt(at, name, expected);
    }
    void afterStep(const QString& path) override
    {
        if (onStep)
            onStep(path);
    }
    // Runs before each plain file copy.
    std::function<void()> onCopy;
    // Runs after each operation inside a held folder: a test changes the disk there, or
    // throws StopRun to end the run as a killed process would.
    std::function<void(const QString&)> onStep;

private:
    bool pass(const QString& path)
    {
        ++count;
        const bool passes = !(failAt > 0 && count == failAt) && (failPath.isEmpty() || !path.endsWith(failPath));
        if (!passes)
            errno = failError;
        return passes;
    }
};

// Runs the uninstaller's window as the user would: the start, the window's texts, and
// with answer Yes or No to the question.
struct PurgelRun {
    platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    std::unique_ptr<purgel::Form1> form;
    bool loaded = false;

    PurgelRun()
    {
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
        form = std::make_unique<purgel::Form1>();
    }
    ~PurgelRun()
    {
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }
    bool start()
    {
        loaded = form->Form_Load();
        if (loaded)
            form->Form_Activate();
        return loaded;
    }
    // A button or the caption of a label of the window, by its designed name.
    platform::VbCommandButton* button(const char* name) const { return form->control<platform::VbCommandButton>(name); }
    QString caption(const char* name) const { return ::caption(*form, name); }
    // Presses the proceed button and answers Yes; the result message's text, "" when the
    // boxes were not the question and the result.
    QString removeConfirmed()
    {
        boxes.answer(platform::vbYes);
        boxes.answer(platform::vbOK);
        button("cmdOK")->click();
        return boxes.shown().size() == 2 ? boxes.shown()[1].text : QString();
    }
};
