/*
 * Checks file lookup, writing and plists against real files in a temporary folder that serves as
 * the asset root. The fixture's log capture counts the lines that failures write. A repeated
 * failure on one asset stays silent until takeMissingAssets has taken the report, so a test takes
 * it where it expects a new line.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/TemporaryFolder.h"

namespace engine {
namespace {

class Files : public testing::Test {
protected:
    Files() { files::setAssetRoot(folder.path()); }
    // Runs before the members are destroyed, so the singletons go while the folder and the log
    // capture still exist.
    ~Files() override { destroySingletons(); }

    std::string put(const std::string& name, std::string_view bytes) {
        const std::string path = folder.path() + name;
        EXPECT_TRUE(files::createFolders(files::folderOf(path)) && files::write(path, bytes));
        return path;
    }

    TemporaryFolder folder;
    LogCapture log;
};

TEST_F(Files, LookupTriesTheSearchPathsAndThenTheRoot) {
    const std::string plain = put("Art/a.png", "plain");
    const std::string sharp = put("1080P/Art/a.png", "sharp");
    EXPECT_EQ(files::fullPath("Art/a.png"), plain);

    // 720P has no such file, so 1080P answers, ahead of the root.
    files::setSearchPaths({"720P", "1080P"});
    EXPECT_EQ(files::fullPath("Art/a.png"), sharp);
    EXPECT_EQ(files::fullPath("Art"), folder.path() + "1080P/Art");
    EXPECT_EQ(files::fullPath("/elsewhere"), "/elsewhere");
    EXPECT_EQ(files::fullPath("Art/b.png"), "");
    EXPECT_FALSE(files::read("Art"));
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesAWholeFile) {
    using enum files::Operation;
    const std::string path = put("save.bin", "old");
    for (const auto failing : {Create, Write, Sync, Rename, SyncFolder}) {
        files::setFailureHook([=](files::Operation operation, const std::string&) { return operation == failing; });
        EXPECT_FALSE(files::write(path, "new"));
        // The folder is synced after the rename, when the new bytes are already in place; a
        // failure in an earlier operation leaves the old ones. SyncFolder has to stay last in the
        // loop, because it changes the content that the other cases compare with.
        EXPECT_EQ(files::read(path), failing == SyncFolder ? "new" : "old");
        EXPECT_EQ(files::list(folder.path()), std::vector<std::string>{"save.bin"});
    }
    EXPECT_EQ(log.count("save.bin"), 5);
}

TEST_F(Files, APlistKeepsTypesBlanksAndLineBreaks) {
    // 4000000000 is above INT_MAX and has to come back without wrapping.
    const Value root = ValueMap{{"digits", "007"},
                                {"blank", " "},
                                {"empty", ""},
                                {"lines", " a\r\n\tb <&> "},
                                {"list", ValueVector{-3, 4000000000u, 0.1, true, ValueMap{}}}};
    ASSERT_TRUE(plist::write(folder.path() + "a.plist", root));
    EXPECT_EQ(plist::read("a.plist"), root);
}

TEST_F(Files, AnUnreadablePlistIsEmptyAndLoggedOnce) {
    // Every array is properly closed, so it is the depth of 50000 that gets refused.
    std::string deep = "<plist>";
    for (int i = 0; i < 50000; ++i) deep += "<array>";
    for (int i = 0; i < 50000; ++i) deep += "</array>";
    const std::string cases[] = {"",
                                 "\xFF\x01",
                                 "<plist><dict><key>a</key>",
                                 "<plist><dict><key>a</key></dict></plist>",
                                 "<plist><dict><true/></dict></plist>",
                                 deep + "</plist>"};
    for (const auto& text : cases) {
        put("bad.plist", text);
        EXPECT_TRUE(plist::read("bad.plist").isNull());
        // Taking the report also lets the next case, which has the same file name, be logged
        // again.
        EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{"plist bad.plist"});
    }
    EXPECT_EQ(log.count("bad.plist"), std::ssize(cases));
}

TEST_F(Files, AMissingAssetIsLoggedOnceUntilTheReportIsTaken) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(plist::read("gone.plist").isNull());
    EXPECT_EQ(log.count("gone.plist"), 1);
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{"plist gone.plist"});
    plist::read("gone.plist");
    EXPECT_EQ(log.count("gone.plist"), 2);
}

}  // namespace
}  // namespace engine
