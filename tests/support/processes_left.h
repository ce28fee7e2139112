#pragma once
// The processes a test starts end within the test: a program started detached (orphaned on
// purpose, so that the program under test leaves no zombie), a grandchild of a child that
// dropped to another account, a program such a program starts. This process takes them in as
// they are orphaned (the system's child subreaper), and after each test waits until none is
// left, with a generous limit: one still running then is named, ended and the run fails.
namespace testing_support {

// Takes in orphaned descendants and waits for them after every test. Called once, after
// GoogleTest is initialised.
void WaitForEveryProcessLeft();

// Waits for every child of this process, up to the limit; the ones still running then are
// named on the error output, killed and waited for, and false is returned.
bool NoProcessLeft(const char* after);

// Whether a test of this run left a process running past the limit.
bool ProcessesWereLeft();

}  // namespace testing_support
