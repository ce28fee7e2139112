// A workbook opened to be filled and written back: a FIFO put in the workbook's place after the
// read walked the path and before it opened the file is not waited on (no program writes into
// it), and the workbook is refused as no regular file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

std::string gPath;
bool gTried = false, gSwapped = false;

void FifoInTheWorkbooksPlace(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::ReadWalked || gTried) return;
    gTried = true;
    std::filesystem::remove(gPath);
    gSwapped = ::mkfifo(gPath.c_str(), 0600) == 0;
}

// The open runs in a child of its own: its exit code 0 where it was refused as no workbook,
// 1 where it opened, 2 for another refusal, 3 where the FIFO was never put in place.
int OpenWithTheFifoSwappedIn() {
    whole_file::SetStepHookForTest(FifoInTheWorkbooksPlace);
    xlsx::Application app = xlsx::Application::CreateObject();
    int code = 1;
    try {
        app.Workbooks().Open(gPath);
    } catch (const xlsx::OpenError& e) {
        code = e.fault() == xlsx::OpenFault::Missing ? 0 : 2;
    }
    app.Quit();
    return gSwapped ? code : 3;
}

TEST(XlsxReadBack, AFifoPutInTheWorkbooksPlaceAfterTheWalkIsNotWaitedFor) {
    TempDir dir;
    gPath = dir.file("book.xlsx");
    xlsx::CreateWorkbook(gPath, {{"fixed_input", {}, {}}});
    int done[2];
    ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        const int code = OpenWithTheFifoSwappedIn();
        ::_exit(code);  // the pipe's end closes with it
    }
    ::close(done[1]);
    // A read that does not wait is done at once; the half minute only bounds one that waits.
    pollfd end{done[0], POLLIN, 0};
    const bool in_time = ::poll(&end, 1, 30'000) == 1;
    ::close(done[0]);
    // A read waiting for a writer gets one, and ends.
    if (!in_time) ::close(::open(gPath.c_str(), O_WRONLY | O_NONBLOCK));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(in_time) << "the read waited for a writer of the FIFO";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: refused otherwise, 3: no FIFO put in place";
}

}  // namespace
