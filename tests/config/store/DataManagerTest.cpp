/*
 * Runs the loading of tables from patched files through to typed rows, cached lookups and the
 * failures that stop the game. Patch replaces a table's rows, and LaunchWithTables must follow
 * before the change can be seen. Errors found while loading come back as its result, whereas those
 * met when a row is used are thrown as Failure and also kept as the outcome of the application.
 */
#include "config/GlobalSetting.h"
#include "config/Language.h"
#include "config/rows/t_goods.h"
#include "framework/save/SaveManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DataManagerTest = TablesTest;

TEST_F(DataManagerTest, APatchedTableWinsAndItsRowsAreTypedAndCached) {
    Patch("t_goods", "9,1+2,3.5,surplus\n4,,2");
    ASSERT_TRUE(LaunchWithTables());
    // Nothing is counted until the keys are first asked for.
    EXPECT_EQ(t_goods::Count(), 0);
    EXPECT_THAT(t_goods::GetKeys(), ElementsAre(9, 4));
    EXPECT_EQ(t_goods::Count(), 2);

    const t_goods* row = t_goods::GetConfig(9);
    EXPECT_EQ(row->GetId(), 9);
    EXPECT_THAT(row->ParseInts(row->t_group), ElementsAre(1, 2));
    // 3.5 is no whole number and reads as 0, and the fourth cell, beyond the three columns, is
    // ignored.
    EXPECT_EQ(row->t_refresh_number, 0);
    EXPECT_EQ(t_goods::GetConfig(9), row);
    EXPECT_EQ(t_goodsHF::GetConfig(4)->t_refresh_number, 2);
    // 6 is 2 away from 4 and 3 away from 9, and with 7 it is the reverse. The extreme keys would
    // overflow a 32-bit difference.
    for (const auto& [key, nearest] : {std::pair{INT32_MIN, 4}, {6, 4}, {7, 9}, {INT32_MAX, 9}})
        EXPECT_EQ(t_goods::NearestKey(key), nearest);
}

TEST_F(DataManagerTest, AMissingRowWarnsOnceForEachTwin) {
    // The second round adds no warning, and each twin reports under its own name.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(t_goods::GetConfig(-5));
        EXPECT_FALSE(t_goodsHF::GetConfig(-5));
    }
    EXPECT_THAT(m_Log.Warnings(),
                ElementsAre("没有找到配置表，配置表是：t_goods Id:-5", "没有找到配置表，配置表是：t_goodsHF Id:-5"));
}

TEST_F(DataManagerTest, ABrokenTableIsNamedAndEndsTheLoading) {
    const struct {
        const char *registry, *goods, *error;
    } cases[] = {
        {"1,t_globalBean\n2,t_goods\n3,t_signBean", "1,,0\n1,,0", "t_goods.csv: line 6 repeats the id 1"},
        {"1,t_globalBean\n2,t_goods\n3,t_signBean", "\"1", "t_goods.csv: line 5"},
        {"1,t_globalBean\n2,t_absent\n3,t_signBean", "", "config/t_absent.csv"},
        {"1,t_globalBean\n2,t_globalBean\n3,t_signBean", "", "t_globalBean is named twice"},
    };
    for (const auto& each : cases) {
        Patch("t_tableBean", each.registry);
        Patch("t_goods", each.goods);
        EXPECT_THAT(LaunchWithTables().Error(), HasSubstr(each.error));
        EXPECT_THAT(m_Log.Errors().back(), testing::StartsWith("读取数据表错误："));
        // Tables load in registry order, so the one before the broken entry can be read and the
        // one after it cannot.
        EXPECT_TRUE(DataManager::BeginRead("t_globalBean.csv", 1));
        EXPECT_FALSE(DataManager::BeginRead("t_signBean.csv", 1));
    }
    Patch("t_tableBean", "1,t_globalBean\n2");
    EXPECT_THAT(LaunchWithTables().Error(), HasSubstr("id 2 names no table"));
}

TEST_F(DataManagerTest, DataThatTheGameNeedsEndsTheRunWithoutSaving) {
    const std::pair<Action, const char*> cases[] = {
        {[] { GlobalSetting(-1).Int(); }, "t_globalBean.csv: there is no row with the id -1"},
        {[] { t_goods::GetConfig(1); }, "t_goods.csv: id 1: 2 cells for 3 columns"},
        {[] { t_goods::Require(2).ParseInts("1+x"); }, "t_goods.csv: id 2: \"x\" is not a number"},
        {[] { t_goods::Require(2).ParseRecords("1+2|3", 2); }, "t_goods.csv: id 2: \"3\" has fewer than 2 fields"},
    };
    Patch("t_goods", "1,short\n2,,0");
    for (const auto& [use, message] : cases) {
        ASSERT_TRUE(LaunchWithTables());
        SaveManager& saves = SaveManager::GetInstance();
        saves.SetSavePath(m_Data.Path("save"));
        saves.InitBattle(std::make_shared<save_all>());
        saves.Start();

        EXPECT_THROW(use(), Failure);
        EXPECT_EQ(Application::Outcome().Error(), message);
        // After a failure even a save asked for by hand must write no file.
        saves.SaveDataManual();
        EXPECT_FALSE(Files::Exists(m_Data.Path("save")));
    }
}

TEST_F(DataManagerTest, TextsComeInTheChosenLanguage) {
    Patch("t_languageBean", "1,cn{0},en{0},jp{0},kr{0}");
    ASSERT_TRUE(LaunchWithTables());
    std::string texts;
    for (int language = 0; language <= 4; ++language) {
        Language::Set(language);
        texts += Language::Text(1, language);
    }
    // Languages 0 to 3 are cn, en, jp and kr, and 4, which is out of range, falls back to English.
    EXPECT_EQ(texts, "cn0en1jp2kr3en4");
    EXPECT_EQ(Language::Text(2), "2.");
}

} // namespace
} // namespace spire
