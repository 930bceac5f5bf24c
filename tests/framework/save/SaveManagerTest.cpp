/*
 * Checks how the game is saved: the bytes of the file, what loading makes of incomplete or damaged
 * ones, when writes happen, and what survives a failed or interrupted write. Each test points the
 * shared SaveManager at a file in its own data folder, then compares the save in memory with the
 * one on disk. A save must be loaded or handed to InitBattle, and Start called, before the manager
 * writes by itself; SavePackets writes directly.
 */
#include "framework/save/SaveManager.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/save/SaveFile.h"
#include "support/EngineTest.h"

#include <sys/wait.h>

#include <thread>

namespace spire {
namespace {

class SaveManagerTest : public EngineTest {
protected:
    // The manager is a singleton, so its path has to be set before a test loads or saves anything.
    SaveManagerTest() { m_Saves.SetSavePath(m_Path); }

    // Loads a file that holds `json`, which must be shorter than 128 bytes.
    std::shared_ptr<save_all> LoadText(const std::string& json) {
        // Lengths below 128 take a single byte. From 128 on, the high bit would announce a further
        // length byte.
        m_Data.Write(SaveFile::kName, static_cast<char>(json.size()) + json);
        return m_Saves.LoadSaveData();
    }

    int64_t GoldOnDisk() const {
        // This decodes the file afresh, so it shows what was really written and not what the
        // manager holds in memory.
        return FromJson<save_all>(*SaveFile::Decode(*Files::Read(m_Path)))->m_BattleData.m_Money;
    }

    // The base class has built m_Data by the time this member is initialised, and the constructor
    // body can then use the path.
    const std::string m_Path = m_Data.Path(SaveFile::kName);
    SaveManager& m_Saves = SaveManager::GetInstance();
};

TEST_F(SaveManagerTest, TheFileIsALengthInBytesAndThenTheFieldsInOrder) {
    save_all save;
    save.m_BaseData.m_Name = "塔主";
    save.m_PiecesData.m_Pieces[3][1] = std::make_shared<Save_ItemInfo>(Save_ItemInfo{1, 2, 3, 4, 5});
    // The keys are out of numeric order on purpose: the file must keep 9 before 2, as they were
    // inserted.
    save.m_FuncOpen = {{9, true}, {2, false}};
    // The text fixes names, order and defaults of the fields. Renaming or moving a field breaks
    // the match, and with it the format of existing saves.
    const std::string text =
        R"({"m_BattleData":{"m_Diamond":0,"m_Money":0,"m_Stage":0,"m_BattleType":0,"m_ClientVersion":0,)"
        R"("m_BattleToken":"","m_MaxStage":0,"m_WorldSkillData":[],"m_WorldSkillActiveId":0,"m_DoubleSpeedLeftTime":0,)"
        R"("m_DoubleMoneyLeftTime":0,"m_AutoTowerLeftTime":0,"m_Supplies":0,"m_Pieces":0,)"
        R"("m_DoubleSpeedCooldownTime":0,"m_DoubleMoneyCooldownTime":0,"m_AutoTowerCooldownTime":0,"m_EliteStage":0,)"
        R"("m_EliteMaxStage":0,"m_LastEliteAward":0,"m_EliteCount":0,"m_EliteMoney":0,"m_WorldSkillCharges":{},)"
        R"("m_WonStage":0},)"
        R"("m_CardData":{"m_TowerLevelInfo":{},"m_TowerSceneInfo":[]},"m_Bag":{"m_Items":{},"m_AllItemId":0},)"
        R"("m_BaseData":{"m_uuid":0,"m_lastChangeNameTm":0,"m_Name":"塔主","m_LastPlayTime":0,"m_LastOnlineTime":0,)"
        R"("m_GuideGroup":0},"m_SignData":{"m_ConfigId":0,"m_Count":0,"m_LastSignTm":0},)"
        R"("m_StatisticsData":{"m_MonsterAppear":{},"m_NewMonsterAppear":{}},)"
        R"("m_TaskDataList":{"m_LastRefreshTime":0,"m_TaskList":{}},"m_AreaUnlock":{"m_AreaUnlockId":{}},)"
        R"("m_TowerResearch":{"m_IdleAreaCount":4,"m_TowerBuildLevel":1},)"
        R"("m_ShopData":{"m_GoodsList":{},"m_LastResetCountTime":0,"m_LastRandomTime":0},)"
        R"("m_PiecesData":{"m_Pieces":{"3":{"1":{"m_ItemId":1,"m_CfgId":2,"m_Count":3,"m_Level":4,"m_Exp":5}}}},)"
        R"("m_Save_KeJiPieces":{"m_Pieces":{}},"m_MasterTower":{"m_AddAtk":{},"m_AddSpeed":{},"m_AddRange":{}},)"
        R"("m_FuncOpen":{"9":true,"2":false},"m_SDK":{}})";
    // The length is stored seven bits at a time, lowest first, with the high bit set on all but
    // the last byte. A length of 1500 gives 1500 % 128 + 128 = 220 and then 1500 / 128 = 11. Two
    // bytes suffice up to 16383. Bytes are counted, not characters: 塔主 counts as 6.
    const std::string bytes = std::string{char(text.size() % 128 + 128), char(text.size() / 128)} + text;
    SaveManager::SavePackets(save, m_Path);
    EXPECT_EQ(m_Data.Read(SaveFile::kName), bytes);

    // Only the counted bytes belong to the save. What follows them is ignored, and encoding the
    // loaded save gives the file without that tail.
    m_Data.Write(SaveFile::kName, bytes + "the tail of a longer save\"}");
    ASSERT_TRUE(m_Saves.LoadSaveData());
    EXPECT_EQ(SaveFile::Encode(SaveManager::Current()), bytes);
    EXPECT_TRUE(SaveManager::Current().IsOpenFunc(FuncId::签到));
    EXPECT_FALSE(SaveManager::Current().IsOpenFunc(FuncId::攻速));
    EXPECT_FALSE(SaveManager::Current().IsOpenFunc(FuncId::商店));
}

TEST_F(SaveManagerTest, AbsentAndNullRecordsGetTheirDefaults) {
    EXPECT_EQ(SaveFile::Encode(*LoadText("{}")), SaveFile::Encode({}));
    // A record that is absent and one that is null both end up with defaults, but loading
    // remembers whether the sign data was an explicit null.
    EXPECT_FALSE(m_Saves.LastLoad().signDataWasNull);
    // The null inside the list is dropped, not turned into a default entry, or the result would
    // differ from an empty save.
    const auto save =
        LoadText(R"({"m_TowerResearch":null,"m_SignData":null,"m_CardData":{"m_TowerSceneInfo":[null]}})");
    EXPECT_EQ(SaveFile::Encode(*save), SaveFile::Encode({}));
    EXPECT_TRUE(m_Saves.LastLoad().signDataWasNull);
}

TEST_F(SaveManagerTest, UnreadableFilesAreSetAsideAndNeverOverAnother) {
    // Without a file there is nothing to load, which is not the same as a file that cannot be
    // read.
    EXPECT_FALSE(m_Saves.LoadSaveData());
    EXPECT_FALSE(m_Saves.LastLoad().unreadable);

    // In order: no length at all, a length that breaks off, one far beyond the file, one of too
    // many bytes, one larger than the two bytes that follow, JSON cut after its first brace, a
    // null in place of the save, and a number where an object belongs.
    const std::string damaged[] = {
        "",       "\x80",     "\xFF\xFF\xFF\xFF\x0F{}", "\x80\x80\x80\x80\x80\x01{}", "\x03{}",
        "\x01{}", "\x04null", "\x0B{\"m_SDK\":1}"};
    for (const std::string& bytes : damaged) {
        m_Data.Write(SaveFile::kName, bytes);
        EXPECT_FALSE(m_Saves.LoadSaveData());
        EXPECT_TRUE(m_Saves.LastLoad().unreadable);
        // The file has been moved away, so the next save cannot overwrite it.
        EXPECT_FALSE(Files::Exists(m_Path));
    }
    // The first name has no number and the second ends in ".2", so the eight files run up to
    // ".unreadable.8", each with its bytes unchanged.
    for (size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(*Files::Read(m_Path + ".unreadable" + (i == 0 ? "" : "." + ToText(i + 1))), damaged[i]);
    EXPECT_THAT(m_Log.Errors(), testing::Each(testing::StartsWith(m_Path)));
}

TEST_F(SaveManagerTest, WritesOnlyOnceStartedThenOnRequestAndAtItsInterval) {
    m_Saves.InitBattle(std::make_shared<save_all>());
    m_Saves.SetSaveInterval(5);
    m_Saves.SaveDataManual();
    EXPECT_FALSE(Files::Exists(m_Path));

    m_Saves.Start();
    m_Saves.SaveDataManual();
    EXPECT_EQ(Preferences::GetString("app_version"), "2020年8月19日15:33:11");
    SaveManager::Current().m_BattleData.m_Money = 7;
    // After exactly 5 seconds nothing is written yet; the interval has to be exceeded, which the
    // extra hundredth does.
    m_Clock.Advance(5);
    m_Saves.Update();
    EXPECT_EQ(GoldOnDisk(), 0);
    m_Clock.Advance(0.01);
    m_Saves.Update();
    EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(SaveManagerTest, WritesAskedForTogetherAreMadeAsOneWhenTheLastTogetherEnds) {
    m_Saves.InitBattle(std::make_shared<save_all>());
    m_Saves.Start();
    {
        // While one of these objects lives, requested writes wait. The end of the inner one writes
        // nothing, and the end of the outer one writes the state of that moment: 3, not the 1 or 2
        // current when the writes were requested.
        const SaveManager::Together outer;
        SaveManager::Current().m_BattleData.m_Money = 1;
        m_Saves.SaveDataManual();
        {
            const SaveManager::Together inner;
            SaveManager::Current().m_BattleData.m_Money = 2;
            m_Saves.SaveDataManual();
        }
        EXPECT_FALSE(Files::Exists(m_Path));
        SaveManager::Current().m_BattleData.m_Money = 3;
    }
    EXPECT_EQ(GoldOnDisk(), 3);

    // Without a write asked for, none is made.
    SaveManager::Current().m_BattleData.m_Money = 4;
    { const SaveManager::Together nothing; }
    EXPECT_EQ(GoldOnDisk(), 3);
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndLeavesTheOldSave) {
    // The disk holds 1 and the loaded save now 2, so the 1 read at the end shows that the old file
    // was left alone.
    LoadText(R"({"m_BattleData":{"m_Money":1}})")->m_BattleData.m_Money = 2;
    // Writing a file below this name creates a folder where the unfinished save would go, so that
    // file cannot be opened.
    m_Data.Write("game_save.zeb.tmp/obstacle", "");
    m_Saves.Start();
    m_Saves.SaveDataManual();
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_EQ(GoldOnDisk(), 1);
}

TEST_F(SaveManagerTest, AWriteCutShortByAKillIsNeitherTakenForTheSaveNorKept) {
    LoadText(R"({"m_BattleData":{"m_Money":1}})");
    save_all newer;
    newer.m_BattleData.m_Money = 2;
    const std::string unfinished = Files::UnfinishedOf(m_Path);
    // The first 40 bytes of a newer save imitate a write that was interrupted.
    m_Data.Write(std::string(SaveFile::kName) + ".tmp", SaveFile::Encode(newer).substr(0, 40));
    // This makes sure that the name spelled out above is the one the engine uses; otherwise the
    // later check for its removal would prove nothing.
    ASSERT_TRUE(Files::Exists(unfinished));

    const auto save = m_Saves.LoadSaveData();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->m_BattleData.m_Money, 1);
    EXPECT_FALSE(Files::Exists(unfinished));
    EXPECT_THAT(m_Log.Warnings(), testing::ElementsAre(testing::StartsWith(m_Path)));
}

// Each save differs in length from the last, and its gold says how many monsters it must hold.
[[noreturn]] void SaveUntilKilled(const std::string& path) {
    for (int round = 1;; ++round) {
        save_all save;
        // The gold jumps up and down, 1919 in round 1 and 838 in round 2, so short saves follow
        // long ones and a leftover tail would show.
        save.m_BattleData.m_Money = round * 7919 % 3000;
        for (int id = 0; id < save.m_BattleData.m_Money; ++id)
            save.m_StatisticsData.m_MonsterAppear[id] = round;
        SaveManager::SavePackets(save, path);
    }
}

TEST_F(SaveManagerTest, AProcessKilledWhileSavingLeavesASaveThatLoads) {
    // The first kill may come before the child has written anything, so a save has to be there
    // already.
    SaveManager::SavePackets({}, m_Path);
    Random random(1);
    // At least 150 kills are made, and more until one of the saves found came from a child.
    // Otherwise loading the empty first save each time would pass.
    for (int kills = 0, written = 0; kills < 150 || written == 0; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never return from this call, or it would carry on with the parent's loop
        // and checks.
        if (child == 0)
            SaveUntilKilled(m_Path);
        // The longest possible wait grows by 100 microseconds a round, so on a slow machine too a
        // child will in time get to write.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000 + 100 * kills)));
        kill(child, SIGKILL);
        // Waiting ensures that the child is gone before the file is read, and leaves no dead
        // process behind.
        waitpid(child, nullptr, 0);

        const auto save = m_Saves.LoadSaveData();
        ASSERT_TRUE(save) << m_Log.Errors().back();
        // Gold and list length agree in each save written, so a difference would mean a mixture of
        // two saves.
        ASSERT_EQ(std::ssize(save->m_StatisticsData.m_MonsterAppear), save->m_BattleData.m_Money);
        written += save->m_BattleData.m_Money > 0;
    }
}

} // namespace
} // namespace spire
