/*
 * Exercises the file helpers on real files in temporary folders, apart from the path check, which
 * works on names alone.
 */
#include "base/files.hpp"

#include <set>

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace tarkon {
namespace {

TEST(Files, ReplacesAFileAndReportsAFailedWrite) {
    const test::TempFolder folder;
    ASSERT_TRUE(files::write(folder / "secret", "a long first text"));
    // The second text is shorter, so any rest of the first would show in the read. The file also
    // exists already, so the narrower access must hold for a replacement too.
    ASSERT_TRUE(files::write(folder / "secret", "new", files::Access::ownerOnly));
    EXPECT_EQ(files::read(folder / "secret").value(), "new");
    using std::filesystem::perms;
    EXPECT_EQ(status(folder / "secret").permissions(), perms::owner_read | perms::owner_write);
    // The parent folder does not exist, and a write is expected to fail rather than create it.
    EXPECT_FALSE(files::write(folder / "missing/file", "text"));
    EXPECT_FALSE(files::read(folder.path()));
}

TEST(Files, RemovesOnlyTheDraftsOfItsOwnFile) {
    const test::TempFolder folder;
    // A draft is the file's name, a number and `.tmp`. So `x` does not qualify, and
    // `save.json.old.41.tmp` is a draft of `save.json.old`.
    for (const char* name : {"save.json.41.tmp", "save.json.7.tmp", "save.json.x.tmp", "save.json.old.41.tmp",
                             "save.json", "other.json.41.tmp"}) {
        ASSERT_TRUE(files::write(folder / name, "text"));
    }
    files::removeDrafts(folder / "save.json");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left,
              (std::set<std::string>{"save.json.x.tmp", "save.json.old.41.tmp", "save.json", "other.json.41.tmp"}));
}

TEST(Files, SettingAsideKeepsEarlierDamagedFiles) {
    const test::TempFolder folder;
    // The second round finds `list.damaged` taken, so its file must get the name with `-2`.
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(files::write(folder / "list", text));
        ASSERT_TRUE(files::setAside(folder / "list"));
    }
    EXPECT_EQ(files::read(folder / "list.damaged").value(), "first");
    EXPECT_EQ(files::read(folder / "list.damaged-2").value(), "second");
}

TEST(Files, NamesFromOutsideStayInsideTheirFolder) {
    EXPECT_EQ(files::inside("/game", "icons/star.png").value(), "/game/icons/star.png");
    // The last name starts inside the folder but climbs out: one `..` cancels `icons`, the next
    // leaves `/game`.
    for (const char* name : {"", "/etc/passwd", "../x", "icons/../../x"}) EXPECT_FALSE(files::inside("/game", name));
}

}  // namespace
}  // namespace tarkon
