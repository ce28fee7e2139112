#pragma once
// A save written in place and stopped with half of its new content in the file (where a kill
// or a slow disk would leave it), and a reader run against it that says whether it waited
// for that save to finish.
#include <sys/types.h>

#include <functional>
#include <string>

#include "support/as_user.h"

namespace testing_support {

// Opens folder to all (0755, as an administrator's data folder is, so that ordinary users' saves
// of the files the superuser puts there go in place) and makes a state folder of writer's own in
// it for the journals of those saves: its path, "" where it could not be made.
std::string InPlaceSavesIn(const std::string& folder, const Account& writer);

// The journals of this process's saves go to state while this object lives; the setting the
// process had comes back afterwards (saves run as the superuser run in the test's own process).
class StateHome {
public:
    explicit StateHome(const std::string& state);
    ~StateHome();
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    bool had_ = false;
    std::string was_;
};

class StoppedSave {
public:
    // Runs save as account in a forked child whose journals go to state; it stops once half
    // of the new content is written in place, until Release. Stopped() is false where the
    // save never got there (it ended first, or the child could not become account).
    StoppedSave(const Account& account, const std::string& state, const std::function<bool()>& save);
    ~StoppedSave();
    StoppedSave(const StoppedSave&) = delete;
    StoppedSave& operator=(const StoppedSave&) = delete;
    bool Stopped() const { return stopped_; }
    // Lets the save finish; true where it ended and said it saved.
    bool Release();

private:
    friend struct StoppedRead ReadAgainst(StoppedSave&, const Account&, const std::function<std::string()>&);
    pid_t child_ = -1;
    int release_ = -1;
    bool stopped_ = false;
    bool saved_ = false;
};

struct StoppedRead {
    bool waited = false;  // the reader met the save's lock and waited for it
    std::string value;    // what read gave
};

// Runs read as account in a forked child while save stands stopped: once the reader waits
// for the save's lock, the save is let go on; a reader that does not wait reads the file as
// the stopped save left it, and the save is let go on afterwards.
StoppedRead ReadAgainst(StoppedSave& save, const Account& account, const std::function<std::string()>& read);

}  // namespace testing_support
