#include "bake/checks/ContentChecks.h"
#include "bake/Bake.h"

#include "engine/core/Strings.h"
#include "support/Paths.h"
#include "ui/windows/UIManager.h"

#include <gmock/gmock.h>

#include <regex>

namespace spire {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A small campaign whose every reference holds: one map on one scene, one monster, one item, one reward, one sound.
class ContentChecksTest : public testing::Test {
protected:
    ContentChecksTest() {
        Table("t_tableBean", "t_id,t_csv",
              "1,t_tableBean\n2,t_languageBean\n3,t_globalBean\n4,t_mapBean\n5,t_monsterBean\n6,t_itemBean\n"
              "7,t_rewardBean\n8,t_soundBean\n9,t_piecesBean\n10,t_skillBean\n");
        Table("t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
              "1,{0}星,{0} stars,星{0},별 {0}개\n2,草地,Meadow,草原,초원\n");
        Table("t_globalBean", "t_id,t_string,t_int", "1,,18\n101,scenes/meadow.jpg,0\n");
        Table("t_mapBean", "t_id,t_name,t_abname,t_spaw_monster,t_boss_award,t_award,t_award_tech,t_active_area",
              "1,2,101,4000+1+6+1500+0+20+1|11000+1+6+1500+0+24+2,,,,18\n"
              "2,2,101,4000+1+6+1500+0+20+1,boxes/gold.jpg,1,0,17+18\n");
        Table("t_monsterBean",
              "t_id,t_name,t_res,t_res_icon,t_res_drawing,t_blood_text,t_shape_text,t_describe_text,t_dead_eff",
              "1,2,monsters/gloop.jpg,monsters/gloop.jpg,monsters/gloop.jpg,0,0,0,\n");
        // Only boxes name a box by t_eff_id.
        Table("t_itemBean", "t_id,t_name,t_icon,t_desc,t_type,t_eff_id,t_show_in_shop",
              "9002,2,boxes/gold.jpg,2,-1,0,\n1001,2,boxes/gold.jpg,2,3,5,\n");
        Table("t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3",
              "1,9002+5,9002+1+40,,\n");
        Table("t_soundBean", "t_id,t_name,t_res_assetname,t_res_abname", "1,a button,click,sound/controls.jpg\n");
        Table("t_piecesBean", "t_id,t_param1", "900201,1\n900202,1\n");
        Table("t_skillBean", "t_id,t_effect_abname,t_skill_icon,t_skill_name,t_desc,t_buff",
              "1,,,2,2,\n2,,,2,2,2+1+500|3+300+3000+500\n");
        Source("scenes/meadow.xml", R"(<bundle><node><node name="paths"><node name="path_0"/></node>
            <node name="areas"><node name="area_17"/><node name="area_18"/></node></node></bundle>)");
        Source("monsters/gloop.xml", "<bundle><node/></bundle>");
        Source("boxes/gold.xml", "<bundle><node/></bundle>");
        Source("sound/controls.xml", "<bundle><node/></bundle>");
        Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText textId=\"1\"/></rect></bundle>");
    }

    void Source(std::string_view path, std::string_view text) const {
        m_Folder.Write(Format("content/{0}", path), text);
    }

    void Table(std::string_view stem, std::string_view columns, std::string_view rows) const {
        Source(Format("tables/{0}.csv", stem), Format("what it is\n{0}\ntypes\nmeanings\n{1}", columns, rows));
    }

    // Empty when everything holds.
    std::string Check() const {
        try {
            const std::string folder = m_Folder.Path("content");
            CheckContent(
                folder, ReadContentFolder(folder),
                {.hasAsset = [](const std::string& bundle,
                                std::string_view asset) { return bundle == "sound/controls" && asset == "click"; },
                 // The Korean font lacks the snowman, and every font the snowflake.
                 .hasGlyph = [](char32_t character,
                                int language) { return character != U'❄' && (character != U'☃' || language != 3); }});
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    TempFolder m_Folder;
};

TEST_F(ContentChecksTest, AWholeCampaignPassesAndEachBrokenReferenceNamesItsFileAndLine) {
    ASSERT_EQ(Check(), "");

    struct Case {
        std::string_view table, columns, rows, failure;
    };
    const std::string_view map = "t_id,t_name,t_abname,t_spaw_monster,t_boss_award,t_award,t_award_tech,t_active_area";
    const std::string_view skill = "t_id,t_effect_abname,t_skill_icon,t_skill_name,t_desc,t_buff";
    const Case cases[] = {
        {"t_mapBean", map, "1,2,101,4000+1+6+1500+0+20+1|11000+9+6+1500+0+24+2,,,,18\n",
         "t_mapBean.csv:5: t_spaw_monster: there is no monster 9"},
        {"t_mapBean", map, "1,2,101,,,,,18\n2,2,101,4000+1+6+1500+1+20+1,,,,\n",
         "t_mapBean.csv:6: t_spaw_monster: there is no path 1 in scenes/meadow"},
        {"t_mapBean", map, "1,2,101,,,,,17+19\n", "t_mapBean.csv:5: t_active_area: there is no build position 19"},
        {"t_mapBean", map, "1,2,102,,,,,\n", "t_mapBean.csv:5: t_abname: there is no scene 102"},
        {"t_mapBean", map, "1,3,101,,,,,\n", "t_mapBean.csv:5: t_name: there is no text 3"},
        {"t_mapBean", map, "1,2,101,,boxes/silver.jpg,,,\n", "t_boss_award: there is no bundle boxes/silver.jpg"},
        {"t_mapBean", map, "1,2,101,,,,7,\n", "t_award_tech: there is no reward 7"},
        {"t_itemBean", "t_id,t_name,t_icon,t_desc,t_type,t_eff_id,t_show_in_shop",
         "9002,2,boxes/gold.jpg,2,4,0,9002+1|9005+1\n", "t_itemBean.csv:5: t_show_in_shop: there is no item 9005"},
        {"t_itemBean", "t_id,t_name,t_icon,t_desc,t_type,t_eff_id,t_show_in_shop", "9002,2,boxes/gold.jpg,2,4,7,\n",
         "t_itemBean.csv:5: t_eff_id: there is no box 7"},
        {"t_piecesBean", "t_id,t_param1", "900201,1\n900501,1\n", "t_piecesBean.csv:6: t_id: there is no item 9005"},
        {"t_skillBean", skill, "1,,,2,2,1+5000+3000\n2,,,2,2,3+300+3000+500|4+1+1\n",
         "t_skillBean.csv:6: t_buff: there is no buff type 4"},
        {"t_skillBean", skill, "1,,,2,2,1+5000+3s\n", "t_skillBean.csv:5: t_buff: there is no number like 3s"},
        {"t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3",
         "1,9002+5,9002+1+40|9003+1+40,,\n", "t_rewardBean.csv:5: t_reward_group1: there is no item 9003"},
        {"t_globalBean", "t_id,t_string,t_int", "1,,18\n101,scenes/desert.jpg,0\n",
         "t_globalBean.csv:6: t_string: there is no bundle scenes/desert.jpg"},
        {"t_soundBean", "t_id,t_name,t_res_assetname,t_res_abname", "1,a button,clack,sound/controls.jpg\n",
         "t_soundBean.csv:5: sound 1: there is no \"clack\" in the bundle sound/controls"},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr", "1,{0}星,{0} stars,星{0},\n",
         "t_languageBean.csv:5: text 1 has no t_content_kr"},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
         "1,星,{0} stars,星{0},별 {0}개\n", "text 1 in t_content_cn has other placeholders than in t_content_en"},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
         "1,{0}星,{0} stars,星{1},별 {0}개\n", "text 1 in t_content_jp has other placeholders"},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr", "1,{0}☃,{0} ☃,☃{0},☃ {0}개\n",
         "text 1 in t_content_kr: no font has \"☃\" (U+2603)"},
    };
    for (const Case& broken : cases) {
        const std::string good = m_Folder.Read(Format("content/tables/{0}.csv", broken.table));
        Table(broken.table, broken.columns, broken.rows);
        EXPECT_THAT(Check(), AllOf(StartsWith("content/tables/t_"), HasSubstr(broken.failure)));
        Source(Format("tables/{0}.csv", broken.table), good);
    }
    EXPECT_EQ(Check(), "");
}

TEST_F(ContentChecksTest, ATemplateThatNamesAMissingRowOrAnotherWindowsViewFailsAtItsLine) {
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText textId=\"5\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("there is no text 5")));
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText text=\"☃\"/></rect></bundle>");
    EXPECT_EQ(Check(), "");
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText text=\"❄\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("no font has \"❄\" (U+2744)")));
    Source("ui/a_wnd.xml", "<bundle><rect>\n<BoomEff sound=\"7\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("there is no sound 7")));

    Source("ui/a_wnd.xml", "<bundle><rect>\n<ComponentBridge view=\"v_b_wnd\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("binds v_b_wnd and not v_a_wnd")));
    Source("ui/a_wnd.xml", "<bundle><rect><ComponentBridge view=\"v_a_wnd\"/>\n<rect><ComponentBridge "
                           "view=\"v_a_wnd::v_cell\"/></rect></rect></bundle>");
    EXPECT_EQ(Check(), "");
}

// The loader builds a view's control list from its fields, in their order, by name and class.
TEST_F(ContentChecksTest, BakeRefusesATemplateThatLacksAFieldOfItsView) {
    Source("ui/setting_wnd.xml", "<bundle><rect>\n<ComponentBridge view=\"v_setting_wnd\"/>\n"
                                 "<rect name=\"btnClose\"/></rect></bundle>");
    EXPECT_THAT(Bake({.content = m_Folder.Path("content"), .out = m_Folder.Path("out")}).Error(),
                AllOf(StartsWith("content/ui/setting_wnd.xml:2: "),
                      HasSubstr("no object has the name and the class of v_setting_wnd::m_btnClose")));
}

TEST_F(ContentChecksTest, BakeRefusesABrokenTableAndWritesNoFileList) {
    Source("sound/controls.xml", "<bundle/>");
    Table("t_soundBean", "t_id,t_name,t_res_assetname,t_res_abname", "");
    Table("t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3", "1,9009+5,,,\n");
    const Status baked = Bake({.content = m_Folder.Path("content"), .out = m_Folder.Path("out")});
    EXPECT_THAT(baked.Error(), StartsWith("content/tables/t_rewardBean.csv:5: t_fixed_reward: there is no item 9009"));
    EXPECT_FALSE(Files::Exists(m_Folder.Path("out/filelist.json")));
}

// The ids of the constants `kName = id;` in a source file, which its comment may say more of.
std::vector<int> ConstantsOf(const std::string& path) {
    const std::string code = *Files::Read(path);
    const std::regex constant(R"(constexpr int k\w+ = (\d+);)");
    std::vector<int> ids;
    for (auto match = std::sregex_iterator(code.begin(), code.end(), constant); match != std::sregex_iterator();
         ++match)
        ids.push_back(std::stoi((*match)[1]));
    return ids;
}

TEST(ShippedContentChecks, EveryTextSoundAndItemThatTheCodeNamesExists) {
    const std::pair<std::string_view, std::string_view> lists[] = {
        {"src/config/TextId.h", "t_languageBean"},
        {"src/config/Items.h", "t_itemBean"},
        {"src/ui/common/CommonSounds.h", "t_soundBean"},
        {"src/meta/rewards/MetaSounds.h", "t_soundBean"},
        {"src/battle/award/BattleSounds.h", "t_soundBean"},
        {"src/screens/growth/pieces/PieceSounds.h", "t_soundBean"},
        {"src/screens/growth/tower/GrowthSounds.h", "t_soundBean"},
        {"src/screens/login/LoginSounds.h", "t_soundBean"},
    };
    for (const auto& [list, table] : lists) {
        const std::vector<int> ids = ConstantsOf(SourcePath(list));
        EXPECT_FALSE(ids.empty()) << list;
        EXPECT_NO_THROW(CheckIds(SourcePath("content"), table, ids, list));
    }
    EXPECT_THROW(CheckIds(SourcePath("content"), "t_soundBean", std::vector{99999}, "here"), Failure);
}

// A window is opened by its class, which names its template.
TEST(ShippedContentChecks, EveryWindowClassHasItsTemplate) {
    ASSERT_GT(UIManager::RegisteredClasses().size(), 30u);
    for (const std::string_view name : UIManager::RegisteredClasses())
        EXPECT_TRUE(Files::Exists(SourcePath(Format("content/ui/{0}.xml", ToLower(name))))) << name;
}

} // namespace
} // namespace spire
