/*
 * Checks that a save which finds no room on the disk is reported and leaves the previous save
 * loadable. The fixture mounts a tiny disk inside a private mount namespace, then points the save
 * manager at a file on it. The test alternates saves with and without free space, using a filler
 * file to take the room away and give it back. It judges each step by what loads afterwards and by
 * the errors logged.
 */
#include "engine/io/Files.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveManager.h"
#include "support/EngineTest.h"

#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace spire {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A folder of its own in a mount namespace of this process alone, where a small disk can be put.
bool OwnMounts() {
    // This succeeds alone where the process already has the right to make mounts; otherwise the
    // user namespace below gives it that right.
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    // The ids are read before the unshare, because inside a new user namespace without maps they
    // no longer read as the real ones.
    const std::string uid = ToText(getuid());
    const std::string gid = ToText(getgid());
    // The kernel takes an unprivileged gid_map only after setgroups is denied, so the order
    // matters. With uid 1000 the map "0 1000 1" makes that one user root inside.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           static_cast<bool>(Files::Append("/proc/self/setgroups", "deny")) &&
           static_cast<bool>(Files::Append("/proc/self/uid_map", "0 " + uid + " 1")) &&
           static_cast<bool>(Files::Append("/proc/self/gid_map", "0 " + gid + " 1"));
}

// The save is written onto a real disk of 256 KiB, which fills.
class FullDiskTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files::MakeFolders(m_Disk));
        // Making every mount private first keeps the small disk from spreading to other
        // namespaces.
        if (!OwnMounts() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", m_Disk.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "this machine lets no process mount a disk of its own: " << std::strerror(errno);
        // Set only once the mount is there, so a skipped test unmounts nothing.
        m_Mounted = true;
        m_Saves.SetSavePath(m_Path);
        m_Saves.Start();
    }

    void TearDown() override {
        if (m_Mounted)
            umount2(m_Disk.c_str(), MNT_DETACH);
    }

    // Fills the disk to its last byte.
    void Fill() {
        const std::string block(4096, 'f');
        while (Files::Append(m_Filler, block)) {
        }
        while (Files::Append(m_Filler, "f")) {
        }
    }

    void Save(int64_t gold) {
        auto save = std::make_shared<save_all>();
        save->m_BattleData.m_Money = gold;
        // The gold is also the number of entries, so it sets the size of the save: 1 gives one
        // entry, 2000 gives two thousand.
        for (int id = 0; id < gold; ++id)
            save->m_StatisticsData.m_MonsterAppear[id] = id;
        m_Saves.InitBattle(save);
        m_Saves.SaveDataManual();
    }

    int64_t GoldLoaded() {
        const auto save = m_Saves.LoadSaveData();
        return save ? save->m_BattleData.m_Money : -1;
    }

    const std::string m_Disk = m_Data.Path("small disk");
    const std::string m_Path = Files::Join(m_Disk, SaveFile::kName);
    const std::string m_Filler = Files::Join(m_Disk, "filler");
    SaveManager& m_Saves = SaveManager::GetInstance();
    bool m_Mounted = false;
};

TEST_F(FullDiskTest, ASaveThatFindsNoRoomKeepsTheOldOneSaysWhereAndTheNextOneWithRoomLands) {
    Save(1);
    Fill();
    Save(2000);
    EXPECT_THAT(m_Log.Errors(),
                ElementsAre(AllOf(HasSubstr(Files::UnfinishedOf(m_Path)), HasSubstr(std::strerror(ENOSPC)))));
    EXPECT_EQ(GoldLoaded(), 1);
    EXPECT_FALSE(Files::Exists(Files::UnfinishedOf(m_Path)));

    // Still full: a save that fails again loses nothing either.
    Save(3000);
    EXPECT_EQ(GoldLoaded(), 1);

    ASSERT_TRUE(Files::Remove(m_Filler));
    Save(2000);
    EXPECT_EQ(GoldLoaded(), 2000);
    // One error for each of the two failed saves; the last save added none.
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

} // namespace
} // namespace spire
