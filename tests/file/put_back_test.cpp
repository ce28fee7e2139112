// A save in place whose second half fails (an I/O error) puts the old content back. Where that
// goes through, the file holds the old content and the journal goes: the user was told the save
// failed, and no later start may write it. Where putting it back fails too (here the user's
// limit of a file's size, set once the first half is in the file), the file holds parts of both
// contents and the journal stays, so that the next start or save can judge it and complete
// the new content. Run as an ordinary user, for whom the folder's permissions bind.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "users_file_in_closed_folder.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using whole_file::Step;

// The user's limit of a file's size from the moment the first half of the new content is in
// the file (0: none), and the limit it had before.
rlim_t gLimitHalfway = 0;
rlimit gKept{};

void LimitHalfway(Step step, const std::string&) {
    if (step != Step::HalfWritten || gLimitHalfway == 0) return;
    const rlimit small{gLimitHalfway, gKept.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(5);
}

// A file of the user in a folder the user may not write (so that a save goes in place), with
// a state folder of the user's own for the journals.
class PutBack : public in_place_test::UsersFileInClosedFolder {};

// The second half of the new content fails with an I/O error; the old content is put back
// (whole, or cut off by the size limit past its first 1000 bytes). Put back: the old content,
// no journal, and a start leaves it so. Not put back: the journal stays, and the next start,
// or the next save (an update appending a line), completes the new content from it first.
TEST_F(PutBack, ASaveWhosePutBackFailsKeepsItsJournalAndOneWhosePutBackGoesThroughDropsIt) {
    struct Case {
        const char* what;
        rlim_t limit;  // the size limit from halfway (0: none, the old content goes back whole)
        bool start;    // then a start, else a save
    };
    for (const Case c : {Case{"put back, then a start", 0, true}, Case{"put back, then a save", 0, false},
                         Case{"not put back, then a start", 1000, true},
                         Case{"not put back, then a save", 1000, false}}) {
        SCOPED_TRACE(c.what);
        WriteFile(file, kOld);
        EXPECT_TRUE(AsUser([&] {
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gKept), 0);
            ::signal(SIGXFSZ, SIG_IGN);
            gLimitHalfway = c.limit;
            whole_file::SetStepHookForTest(LimitHalfway);
            whole_file::SetInPlaceFailureForTest(EIO);
            const whole_file::Result r = whole_file::Write(file, kNew);
            whole_file::SetInPlaceFailureForTest(0);
            whole_file::SetStepHookForTest(nullptr);
            ::setrlimit(RLIMIT_FSIZE, &gKept);
            ::signal(SIGXFSZ, SIG_DFL);
            EXPECT_EQ(r.fault, whole_file::Fault::System);
            EXPECT_EQ(r.error, EIO);
        }));
        const std::string left = ReadFile(file);
        if (c.limit == 0) {
            EXPECT_TRUE(left == kOld) << "the old content is not back";
            EXPECT_EQ(Journals(), std::vector<std::string>{});
        } else {
            // The first 1000 bytes of the old content over the first half of the new one.
            EXPECT_TRUE(left == std::string(1000, 'o') + std::string(1500, 'n') + std::string(500, 'o') + "\n")
                << "left: " << left.size() << " bytes";
            EXPECT_EQ(Journals().size(), 1u);
        }
        EXPECT_TRUE(AsUser([&] {
            if (c.start) {
                whole_file::RemoveStaleCopies(file);
                whole_file::RemoveStaleJournals();
            } else {
                EXPECT_TRUE(testing_support::AppendLine(file, "next").Written());
            }
        }));
        const std::string completed = c.limit == 0 ? kOld : kNew;
        EXPECT_TRUE(ReadFile(file) == (c.start ? completed : completed + "next\n"))
            << (c.limit == 0 ? "the failed save was written later" : "the cut-off save was not completed");
        EXPECT_EQ(Journals(), std::vector<std::string>{});
        ExpectSameFile();
    }
}

}  // namespace
