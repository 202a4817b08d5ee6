#pragma once
#include "platform/core/textfile.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// Called once before the tests run: fonts mapped, a fixed regional setting, test seams.
void prepareApplication();

// Folder for files a person may want to look at (rendered windows), below the build tree.
QString outputDir();

// Folder of the test fixtures (tests/).
QString fixturesDir();

// While it lives, every rewrite (writeFileAtomic) goes to a save file that fails as a
// device would, whatever the rights of the user running the tests: after
// bytesBeforeFailure bytes the device takes no more (a full disk), or with kFailAtCommit
// it takes every byte and then reports an error, so the commit fails.
class FailingSaveFiles : public platform::SaveFiles {
public:
    static constexpr qint64 kFailAtCommit = -1;
    explicit FailingSaveFiles(qint64 bytesBeforeFailure);
    ~FailingSaveFiles() override;
    FailingSaveFiles(const FailingSaveFiles&) = delete;
    FailingSaveFiles& operator=(const FailingSaveFiles&) = delete;

    std::unique_ptr<QSaveFile> make(const QString& path) override;
    // How many rewrites were tried.
    int tried() const { return m_tried; }

private:
    qint64 m_bytesBeforeFailure;
    int m_tried = 0;
};

// A valid test name made from the words of a table row (the name generator of a
// parameterised test): letters, digits and "_" are kept; the signs < > - , . and the blank
// are spelled out ("lt", "gt", "to", "comma", "point", "blank"), any other byte becomes "x"
// and its hex code; an empty word is "empty". Parts are joined by "_":
// {">100", "50-120"} gives "gt_100_50_to_120".
std::string testName(std::initializer_list<std::string_view> words);

} // namespace testsupport
