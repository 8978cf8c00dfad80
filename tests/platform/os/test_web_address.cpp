// Web pages go to the desktop only as http or https addresses; program files only by a
// plain name inside the program folder.
#include "platform/os/WebAddress.h"
#include "platform/os/os.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <vector>

using testing_support::ProgramFolderTest;

namespace {

struct Recorder {
    std::vector<QUrl> opened;
    bool answer = true;
    Recorder() {
        os::SetDesktopOpener([this](const QUrl& u) {
            opened.push_back(u);
            return answer;
        });
    }
    ~Recorder() { os::SetDesktopOpener(nullptr); }
};

TEST(WebAddress, OnlyHttpAndHttpsAddressesReachTheDesktop) {
    const struct {
        const char* text;
        os::OpenResult result;
    } rows[] = {
        {"https://www.brenvick.co.za/kelvor-video-lectures/", os::OpenResult::Opened},
        {"  http://videos.example/page  ", os::OpenResult::Opened},
        {"file:///etc/passwd", os::OpenResult::NotWebAddress},
        {"/usr/bin/xterm", os::OpenResult::NotWebAddress},
        {"C:\\Program Files\\Kelvor\\kelvor.exe", os::OpenResult::NotWebAddress},
        {"xterm -e rm -rf ~", os::OpenResult::NotWebAddress},
        {"javascript:alert(1)", os::OpenResult::NotWebAddress},
        {"https:///no-host", os::OpenResult::NotWebAddress},
        {"", os::OpenResult::NotWebAddress},
    };
    for (const auto& r : rows) {
        Recorder rec;
        EXPECT_EQ(os::OpenWebAddress(r.text), r.result) << r.text;
        EXPECT_EQ(rec.opened.size(), r.result == os::OpenResult::Opened ? 1u : 0u) << r.text;
    }
}

TEST(WebAddress, ADesktopWithoutABrowserIsReported) {
    Recorder rec;
    rec.answer = false;
    EXPECT_EQ(os::OpenWebAddress("https://videos.example/"), os::OpenResult::DesktopFailed);
}

TEST_F(ProgramFolderTest, ProgramFilesAreNamedOnlyInsideTheProgramFolder) {
    EXPECT_EQ(os::ProgramFilePath("2022CGTbasics.wmv"), QDir(folder.path()).filePath("2022CGTbasics.wmv"));
    EXPECT_EQ(os::ProgramFilePath("2022CoCarOL+MC.wmv"), QDir(folder.path()).filePath("2022CoCarOL+MC.wmv"));
    for (const char* bad : {"", ".", "..", "../Kelv2026.mdb", "/etc/passwd", "sub/file.wmv", "..\\x.wmv"})
        EXPECT_EQ(os::ProgramFilePath(bad), QString()) << bad;
}

} // namespace
