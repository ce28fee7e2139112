#include "support/read_only_places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/as_user.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace {

using whole_file::Fault;

const ReadOnlyPlace kPlaces[] = {
    {"a file without any write bit", 0755, false, 0444, false, Fault::ReadOnly, 0, "read-only", "schreibgeschützt"},
    {"another user's file only its owner may write", 0755, false, 0644, true, Fault::ReadOnly, 0, "read-only",
     "schreibgeschützt"},
    {"another user's file all but its group may write", 0755, false, 0646, true, Fault::ReadOnly, 0, "read-only",
     "schreibgeschützt"},
};

// Files the user may write in a folder that does not let the user replace them: written in
// place.
const ReadOnlyPlace kInPlace[] = {
    {"a folder the user may not write", 0555, false, 0644, false, Fault::None, 0, "", ""},
    {"an administrator's folder", 0755, true, 0666, true, Fault::None, 0, "", ""},
    {"another user's folder", 0755, true, 0666, false, Fault::None, 0, "", ""},
    {"another user's file all may write, in a sticky folder", 01777, true, 0666, true, Fault::None, 0, "", ""},
};

// Whether the place binds user, and this process can make it.
bool Binds(const ReadOnlyPlace& p, const Account& user) {
    // The superuser is bound by a file without any write bit only.
    if (user.uid == 0 && (p.file_mode & 0222) != 0) return false;
    return ::geteuid() == 0 || !(p.anothers_file || p.anothers_folder);
}

// Gives folder and file the place's owners and modes for user; the folder back to its
// owner's writes at the end, so that it can be removed.
class PlaceMade {
public:
    PlaceMade(const ReadOnlyPlace& place, const std::string& folder, const std::string& file, const Account& user)
        : folder_(folder) {
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(file.c_str(), place.anothers_file ? kSecondUser.uid : user.uid, user.gid), 0);
            const Account& folder_owner = place.anothers_folder ? kSecondUser : user;
            EXPECT_EQ(::chown(folder.c_str(), folder_owner.uid, folder_owner.gid), 0);
        }
        EXPECT_EQ(::chmod(file.c_str(), place.file_mode), 0);
        EXPECT_EQ(::chmod(folder.c_str(), place.folder_mode), 0);
    }
    ~PlaceMade() { ::chmod(folder_.c_str(), 0755); }
    PlaceMade(const PlaceMade&) = delete;
    PlaceMade& operator=(const PlaceMade&) = delete;

private:
    std::string folder_;
};

}  // namespace

template <std::size_t N>
void InEvery(const ReadOnlyPlace (&places)[N], const std::string& name,
             const std::function<void(const std::string& file)>& make,
             const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check) {
    for (const Account& user : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(user.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), user.uid, user.gid), 0);
        int n = 0;
        for (const ReadOnlyPlace& place : places) {
            if (!Binds(place, user)) continue;
            SCOPED_TRACE(place.name);
            const std::string folder = dir.file("place" + std::to_string(++n));
            std::filesystem::create_directory(folder);
            const std::string file = folder + "/" + name;
            make(file);
            PlaceMade made(place, folder, file, user);
            EXPECT_TRUE(RunAs(user, [&] { check(place, file); }));
        }
    }
}

void InEveryReadOnlyPlace(const std::string& name, const std::function<void(const std::string& file)>& make,
                          const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check) {
    InEvery(kPlaces, name, make, check);
}

void InEveryPlaceWrittenInPlace(const std::string& name, const std::function<void(const std::string& file)>& make,
                                const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check) {
    InEvery(kInPlace, name, make, check);
}

std::string ReadOnlyPlace::Reason(const std::string& file, bool german) const {
    std::string text = german ? de : en;
    if (const auto at = text.find("{folder}"); at != std::string::npos)
        text.replace(at, 8, std::filesystem::path(file).parent_path().string());
    return text;
}

}  // namespace testing_support
