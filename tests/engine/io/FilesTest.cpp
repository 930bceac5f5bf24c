/*
 * Checks that Files::Replace changes a file wholly or not at all. The new bytes go to the path
 * given by UnfinishedOf and are then renamed into place, so the tests make first the write and
 * then the rename fail and look at what is left.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace spire {
namespace {

using testing::HasSubstr;

// Files may grow to `bytes` at most while it lives, as on a disk with that much room left: a write past it fails.
class RoomLeft {
public:
    // SIGXFSZ would end the process at the first write past the limit. Ignored, it lets the write
    // fail with an error that can be reported.
    explicit RoomLeft(rlim_t bytes) : m_OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        // The hard limit stays as it was, since an ordinary process could not raise it again
        // afterwards.
        const rlimit limit{bytes, m_Old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    RoomLeft(const RoomLeft&) = delete;
    RoomLeft& operator=(const RoomLeft&) = delete;
    ~RoomLeft() {
        // The limit goes back before the handler, so that the signal is not deadly while the low
        // limit holds.
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    void (*m_OldHandler)(int);
    rlimit m_Old{};
};

class FilesTest : public testing::Test {
protected:
    // Must stand before m_Path, which is made from it.
    Files::TempFolder m_Folder;
    const std::string m_Path = m_Folder.Path("save");
};

TEST_F(FilesTest, AWriteThatRunsOutOfRoomKeepsTheOldBytesAndTheNextOneWithRoomSucceeds) {
    ASSERT_TRUE(Files::Replace(m_Path, "old"));
    const std::string large(64 * 1024, 'n');
    {
        // 64 KiB do not fit in 1000 bytes. The block ends the limit before the second try.
        const RoomLeft room(1000);
        const Status full = Files::Replace(m_Path, large);
        ASSERT_FALSE(full);
        EXPECT_THAT(full.Error(), HasSubstr(Files::UnfinishedOf(m_Path)));
    }
    EXPECT_EQ(*Files::Read(m_Path), "old");
    EXPECT_FALSE(Files::Exists(Files::UnfinishedOf(m_Path)));

    ASSERT_TRUE(Files::Replace(m_Path, large));
    EXPECT_EQ(*Files::Read(m_Path), large);
}

TEST_F(FilesTest, ARenameThatFailsIsReportedAndLeavesNothingBehind) {
    // A folder with something in it now stands at m_Path, and a file cannot be renamed over it.
    ASSERT_TRUE(Files::MakeFolders(m_Folder.Path("save/in the way")));
    const Status replaced = Files::Replace(m_Path, "new");
    ASSERT_FALSE(replaced);
    EXPECT_THAT(replaced.Error(), HasSubstr("cannot replace " + m_Path));
    EXPECT_TRUE(Files::Exists(m_Folder.Path("save/in the way")));
    EXPECT_FALSE(Files::Exists(Files::UnfinishedOf(m_Path)));
}

TEST_F(FilesTest, OnlyTheUnfinishedWriteIsDroppedNeverTheFileNorWhatALinkPointsTo) {
    ASSERT_TRUE(Files::Replace(m_Path, "whole"));
    EXPECT_FALSE(Files::DropUnfinished(m_Path));

    ASSERT_TRUE(Files::Append(Files::UnfinishedOf(m_Path), "cut sh"));
    EXPECT_TRUE(Files::DropUnfinished(m_Path));
    EXPECT_FALSE(Files::Exists(Files::UnfinishedOf(m_Path)));
    EXPECT_EQ(*Files::Read(m_Path), "whole");

    const std::string elsewhere = m_Folder.Path("elsewhere");
    ASSERT_TRUE(Files::Replace(elsewhere, "kept"));
    // Dropping must remove the link itself and leave its target alone.
    ASSERT_EQ(symlink(elsewhere.c_str(), Files::UnfinishedOf(m_Path).c_str()), 0);
    EXPECT_TRUE(Files::DropUnfinished(m_Path));
    EXPECT_EQ(*Files::Read(elsewhere), "kept");
}

} // namespace
} // namespace spire
