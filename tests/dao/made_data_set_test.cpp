// A new data set ends with the rights any program's new file gets in its folder (0666 under the
// process's mask, or the folder's default access list under it), for every mask and list; as
// the superuser and as an ordinary user.
#include <gtest/gtest.h>

#include <string>

#include "platform/dao/dao.h"
#include "support/access_lists.h"

namespace {

TEST(DaoMadeDataSet, EndsWithTheRightsAnyProgramsNewFileGetsInItsFolder) {
    testing_support::ExpectRightsAsBefore(
        [](const std::string&) {},
        [](const std::string& folder) { dao::DBEngine.Workspaces(0).CreateDatabase(folder + "/new.mdb", "").Close(); },
        {{"new.mdb", "any"}});
}

}  // namespace
