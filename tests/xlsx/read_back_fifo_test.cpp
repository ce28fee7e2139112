// A workbook opened to be filled and written back: a FIFO put in the workbook's place after the
// read walked the path and before it opened the file is not waited on (no program writes into
// it), and the workbook is refused as no regular file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

std::string gPath;
bool gSwapped = false;

void FifoInTheWorkbooksPlace(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::ReadWalked || gSwapped) return;
    gSwapped = true;
    std::filesystem::remove(gPath);
    EXPECT_EQ(::mkfifo(gPath.c_str(), 0600), 0);
}

TEST(XlsxReadBack, AFifoPutInTheWorkbooksPlaceAfterTheWalkIsNotWaitedFor) {
    TempDir dir;
    gPath = dir.file("book.xlsx");
    xlsx::CreateWorkbook(gPath, {{"fixed_input", {}, {}}});
    gSwapped = false;
    whole_file::SetStepHookForTest(FifoInTheWorkbooksPlace);
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    xlsx::OpenFault fault = xlsx::OpenFault::Damaged;
    bool opened = false;
    std::thread reader([&] {
        xlsx::Application app = xlsx::Application::CreateObject();
        try {
            app.Workbooks().Open(gPath);
            opened = true;
        } catch (const xlsx::OpenError& e) {
            fault = e.fault();
        }
        app.Quit();
        const std::lock_guard<std::mutex> lock(m);
        done = true;
        cv.notify_one();
    });
    // A read that does not wait is done at once; the half minute only bounds one that waits.
    bool in_time;
    {
        std::unique_lock<std::mutex> lock(m);
        in_time = cv.wait_for(lock, std::chrono::seconds(30), [&] { return done; });
    }
    // A read waiting for a writer gets one, and ends.
    if (!in_time) ::close(::open(gPath.c_str(), O_WRONLY | O_NONBLOCK));
    reader.join();
    whole_file::SetStepHookForTest(nullptr);
    EXPECT_TRUE(gSwapped);
    EXPECT_TRUE(in_time) << "the read waited for a writer of the FIFO";
    EXPECT_FALSE(opened);
    EXPECT_EQ(fault, xlsx::OpenFault::Missing);
}

}  // namespace
