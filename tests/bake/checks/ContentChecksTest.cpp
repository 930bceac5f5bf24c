/*
 * Runs the content checks over small campaigns written to a temporary folder, and then over the
 * real content of the source tree. The fixtures write tables and bundles that fit together; a test
 * then replaces a file, has the folder read again and compares the failure with the expected file,
 * line and reason. The fixtures for tasks and lessons build on the plain one by overwriting tables
 * of the same name. A check ends at its first failure, so a case proves its point only while
 * whatever is checked before it still holds.
 */
#include "bake/checks/ContentChecks.h"
#include "bake/Bake.h"
#include "bake/checks/GuidePointers.h"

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
    // The tables depend on one another, so a row changed here can break cases far below. A map's
    // t_abname is not a path but the id of a row in t_globalBean: 101 leads to scenes/meadow.jpg,
    // which the bundle scenes/meadow.xml satisfies. An id in t_piecesBean begins with its item, so
    // 900201 belongs to item 9002.
    ContentChecksTest() {
        Table("t_tableBean", "t_id,t_csv",
              "1,t_tableBean\n2,t_languageBean\n3,t_globalBean\n4,t_mapBean\n5,t_monsterBean\n6,t_itemBean\n"
              "7,t_rewardBean\n8,t_soundBean\n9,t_piecesBean\n10,t_skillBean\n");
        Table("t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
              "1,{0}星,{0} stars,星{0},별 {0}개\n2,草地,Meadow,草原,초원\n");
        Table("t_globalBean", "t_id,t_string,t_int", "1,,18\n101,scenes/meadow.jpg,0\n");
        // In a monster entry the second number is the monster and the fifth the path, so
        // 4000+1+6+1500+0+20+1 asks for monster 1 and path_0. In row 2 a t_award_tech of 0 names
        // no reward, and so passes although t_rewardBean has no row 0.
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
        // The first number of a buff entry is its type, and the length goes with it: type 2 has
        // three parts here and type 3 has four.
        Table("t_skillBean", "t_id,t_effect_abname,t_skill_icon,t_skill_name,t_desc,t_buff",
              "1,,,2,2,\n2,,,2,2,2+1+500|3+300+3000+500\n");
        // Paths and build positions are found by the names of nodes: path 0 needs path_0 under
        // paths, and position 17 needs area_17 under areas.
        Source("scenes/meadow.xml", R"(<bundle><node><node name="paths"><node name="path_0"/></node>
            <node name="areas"><node name="area_17"/><node name="area_18"/></node></node></bundle>)");
        Source("monsters/gloop.xml", "<bundle><node/></bundle>");
        Source("boxes/gold.xml", "<bundle><node/></bundle>");
        Source("sound/controls.xml", "<bundle><node/></bundle>");
        Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText textId=\"1\"/></rect></bundle>");
    }

    // The path is relative to the content folder. Check() reads the folder anew each time, so a
    // file written here counts from the next call on.
    void Source(std::string_view path, std::string_view text) const {
        m_Folder.Write(Format("content/{0}", path), text);
    }

    void Table(std::string_view stem, std::string_view columns, std::string_view rows) const {
        // The rows go in as an argument and not as part of the format string, so that the {0} of a
        // language row reaches the file as text.
        Source(Format("tables/{0}.csv", stem), Format("what it is\n{0}\ntypes\nmeanings\n{1}", columns, rows));
    }

    // Empty when everything holds.
    std::string Check() const {
        // Only a Failure is turned into text; another exception leaves the method and fails the
        // test.
        try {
            const std::string folder = m_Folder.Path("content");
            // The bundle arrives without its extension: the table says sound/controls.jpg, and the
            // lookup asks for sound/controls. Languages are numbered from 0 in the order of the
            // t_content columns, which makes t_content_kr number 3.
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

    // The failure of the check with `stem` written as given, which is then put back as it was.
    std::string CheckWith(std::string_view stem, std::string_view columns, std::string_view rows) const {
        // The old text is kept whole, heading lines included, so it goes back through Source;
        // Table would put a second heading on top. The table must therefore have been written
        // before.
        const std::string good = m_Folder.Read(Format("content/tables/{0}.csv", stem));
        Table(stem, columns, rows);
        std::string failure = Check();
        Source(Format("tables/{0}.csv", stem), good);
        return failure;
    }

    // A table written another way, and what the check then says, beginning with that table's file.
    struct Broken {
        // `table` is the stem without .csv. `columns` and `rows` replace the whole table, so a row
        // that other tables refer to must be repeated, unless the expected failure is found before
        // its absence is.
        std::string_view table, columns, rows, failure;
    };
    void ExpectEachFails(std::span<const Broken> cases) const {
        for (const Broken& broken : cases) {
            // The message must blame a table by its path from content on, not by the path of the
            // temporary folder. The text of the case may then stand anywhere in it.
            EXPECT_THAT(CheckWith(broken.table, broken.columns, broken.rows),
                        AllOf(StartsWith("content/tables/t_"), HasSubstr(broken.failure)));
        }
    }

    // googletest builds the fixture anew for each test, so a table changed in one test does not
    // reach another.
    TempFolder m_Folder;
};

TEST_F(ContentChecksTest, AWholeCampaignPassesAndEachBrokenReferenceNamesItsFileAndLine) {
    // If the untouched campaign failed, the cases below would report that failure instead of their
    // own, so the test stops here.
    ASSERT_EQ(Check(), "");

    const std::string_view map = "t_id,t_name,t_abname,t_spaw_monster,t_boss_award,t_award,t_award_tech,t_active_area";
    const std::string_view skill = "t_id,t_effect_abname,t_skill_icon,t_skill_name,t_desc,t_buff";
    // 2147483648 is one more than a 32-bit int holds, and 4O ends in a letter. Several language
    // cases leave out text 2, which the map still names, and expect the language failure all the
    // same, so the texts must be checked before the references to them. In the last case the
    // message passes over MAX{0} in the English column and blames the Japanese LV.{0}.
    const Broken cases[] = {
        {"t_mapBean", map, "1,2,101,4000+1+6+1500+0+20+1|11000+9+6+1500+0+24+2,,,,18\n",
         "t_mapBean.csv:5: t_spaw_monster: there is no monster 9"},
        {"t_mapBean", map, "1,2,101,,,,,18\n2,2,101,4000+1+6+1500+1+20+1,,,,\n",
         "t_mapBean.csv:6: t_spaw_monster: there is no path 1 in scenes/meadow"},
        {"t_mapBean", map, "1,2,101,,,,,17+19\n", "t_mapBean.csv:5: t_active_area: there is no build position 19"},
        {"t_mapBean", map, "1,2,101,4000+1+6+1500+0+2147483648+1,,,,18\n",
         "t_mapBean.csv:5: t_spaw_monster: there is no number like 2147483648"},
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
        {"t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3",
         "1,9002+5,9002+1+40,,\n1,9002+1,,,\n", "t_rewardBean.csv:6: row 1 stands on line 5 already"},
        {"t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3",
         "1,9002+5,9002+1+4O,,\n", "t_rewardBean.csv:5: t_reward_group1: there is no number like 4O"},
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
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
         "1,{0}星 x3,{0} stars x3,星{0} ×3,별 {0}개 x3\n", "text 1 in t_content_jp writes \"×3\": a count is written"},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
         "1,{0}星,{0} stars,星{0},별 {0}개\n2,X{0},Lv.{0} MAX{0},LV.{0},lv{0}\n",
         "text 2 in t_content_cn writes \"X{0}\""},
        {"t_languageBean", "t_id,t_content_cn,t_content_en,t_content_jp,t_content_kr",
         "1,{0}星,{0} stars,星{0},별 {0}개\n2,x{0},Lv.{0} MAX{0},LV.{0},lv{0}\n",
         "text 2 in t_content_jp writes \"LV.{0}\""},
    };
    ExpectEachFails(cases);
    // Shows that CheckWith has put back the tables it replaced.
    EXPECT_EQ(Check(), "");
}

constexpr std::string_view kTowerColumns =
    "t_id,t_name,t_des,t_icon,t_res,t_bullet,t_drop_stage,t_unlock,t_sound,t_buff";

// Two towers, of which only the first can be raised a star; a chip that reaches level 1 only.
class TaskChecksTest : public ContentChecksTest {
protected:
    // The base constructor has already written its campaign, and files written here replace those
    // of the same name. Item 9002 has quality 3 but is no chip, as its t_type is -2. The one chip
    // is item 6001, of quality 2, and its only row in t_piecesBean, 600101, ends its levels at 1.
    TaskChecksTest() {
        Table("t_tableBean", "t_id,t_csv",
              "1,t_tableBean\n2,t_languageBean\n3,t_globalBean\n4,t_mapBean\n5,t_monsterBean\n6,t_itemBean\n"
              "7,t_rewardBean\n8,t_piecesBean\n9,t_taskBean\n10,t_towerBean\n11,t_towerUpBean\n"
              "12,t_elitelevelBean\n");
        Table("t_monsterBean",
              "t_id,t_name,t_res,t_res_icon,t_res_drawing,t_blood_text,t_shape_text,t_describe_text,t_dead_eff,"
              "t_monster_type",
              "1,2,monsters/gloop.jpg,monsters/gloop.jpg,monsters/gloop.jpg,0,0,0,,1\n");
        Table("t_itemBean", "t_id,t_name,t_icon,t_desc,t_type,t_quality,t_eff_id,t_show_in_shop",
              "9002,2,boxes/gold.jpg,2,-2,3,0,\n6001,2,boxes/gold.jpg,2,1,2,0,\n");
        Table("t_piecesBean", "t_id,t_param1", "900201,1\n600101,1\n");
        // Tower 1001 has the row 100101 in t_towerUpBean and tower 5001 has none, so both towers
        // have 1 star but only one can reach 2.
        Table("t_towerBean", kTowerColumns, "1001,2,2,,,,0,,,\n5001,2,2,,,,0,,,\n");
        Table("t_towerUpBean", "t_id,t_tower_use,t_tower_money", "100101,2,10\n");
        Table("t_elitelevelBean",
              "t_id,t_name,t_abname,t_spaw_monster,t_boss_award,t_award,t_award_tech_1,t_use_towers,t_award_tech_2,"
              "t_normal_stage",
              "1,2,,,,,,,,1\n");
        Table("t_taskBean", kTaskColumns, "1,1,10,0,0,100,2,1|1|2,9002,1\n2,1,10,0,0,204,2,5|1,9002,1\n");
    }

    // The constructor above uses this before its declaration, which C++ allows because the bodies
    // of member functions see the whole class.
    static constexpr std::string_view kTaskColumns =
        "t_id,t_type,t_weight,t_front,t_next,t_condition_type,t_desc,t_paramter,t_reward_id,t_reward_num";
};

TEST_F(TaskChecksTest, ATaskWhoseParametersCannotBeMetNamesItsLine) {
    ASSERT_EQ(Check(), "");
    struct Case {
        std::string_view condition, parameters, failure;
    };
    // The goal comes first in the parameters, and what follows depends on the condition. For 100
    // the order is goal, level, quality: 1|1|2 asks for one chip of level 1 and quality 2 or
    // better, which item 6001 meets, while 1|2|2 asks for a level it never reaches. For 401, 2|2
    // asks for two towers of 2 stars, and only one gets there.
    const Case cases[] = {
        {"205", "5", "t_condition_type: there is no condition 205"},
        {"202", "5|1", "t_paramter: condition 202 reads the goal and 0 more, not \"5|1\""},
        {"202", "5x", "t_paramter: \"5x\" is not a whole number"},
        {"202", "", "t_paramter: \"\" is not a whole number"},
        {"305", "0", "a goal of 0 is met before the task begins"},
        {"100", "1|2|2", "no chip of quality 2 or better reaches level 2"},
        {"100", "1|1|3", "no chip of quality 3 or better reaches level 1"},
        {"101", "1|1", "no tech piece reaches level 1"},
        {"102", "1|1", "no box is of quality 1 or better"},
        {"204", "1|2", "no monster is of type 2"},
        // Passing a stage is reaching the next one.
        {"301", "2", "2 stages are never passed, since there is no stage 3 to reach"},
        {"306", "2", "there is no elite stage 2"},
        {"401", "2|2", "no more than 1 towers reach 2 stars"},
    };
    for (const Case& broken : cases) {
        const std::string rows =
            Format("1,1,10,0,0,100,2,1|1|2,9002,1\n2,1,10,0,0,{0},2,{1},9002,1\n", broken.condition, broken.parameters);
        EXPECT_THAT(CheckWith("t_taskBean", kTaskColumns, rows),
                    AllOf(StartsWith("content/tables/t_taskBean.csv:6: "), HasSubstr(broken.failure)));
    }
    // Each text fills three columns: condition, description and parameters. Some of these goals
    // are only just within reach: 301 with 1 needs stage 2, the last one, and 401 accepts two
    // towers of 1 star or one tower of 2 stars.
    for (const std::string_view fine : {"301,2,1", "306,2,1", "401,2,2|1", "401,2,1|2", "303,2,5"}) {
        EXPECT_EQ(CheckWith("t_taskBean", kTaskColumns, Format("1,1,10,0,0,{0},9002,1\n", fine)), "") << fine;
    }
}

// The lessons' content: a big box that is free and holds the first star-up, a boss box before the tech board that
// holds a tech piece for cell 4 and a chip for the first tower, and that tower's first slot opened by the star-up;
// the same box holds the first build level, for the growth lesson of stage 3.
class LessonChecksTest : public ContentChecksTest {
protected:
    // The numbers meet the lessons' needs, some with nothing to spare. The star-up in
    // t_towerUpBean takes 2 cards and 10 supplies, and reward 8103 gives 3 and 150. Setting 26
    // opens the first chip slot at 2 stars, just what that star-up reaches. Reward 1 gives 3 of
    // item 100000 and 10 supplies, exactly what the first build level takes.
    LessonChecksTest() {
        Table("t_tableBean", "t_id,t_csv",
              "1,t_tableBean\n2,t_languageBean\n3,t_globalBean\n4,t_mapBean\n5,t_monsterBean\n6,t_itemBean\n"
              "7,t_rewardBean\n8,t_guideBean\n9,t_shop\n10,t_boxBean\n11,t_towerBean\n12,t_towerUpBean\n");
        Table("t_guideBean", "t_id,t_desc", "0,2\n");
        // Setting 38 holds one number for each cell of the tech board, counted from 0, so cell 4
        // is the fifth. At 0 the cell is open by stage 2; a 2 there would still keep it shut.
        Table("t_globalBean", "t_id,t_string,t_int", "1,,18\n26,,2\n38,30+20+35+25+0,0\n101,scenes/meadow.jpg,0\n");
        Table("t_mapBean", kMapColumns, kMap);
        Table("t_itemBean", kItemColumns, kItems);
        Table("t_rewardBean", kRewardColumns, kRewards);
        Table("t_shop", "t_id,t_type,t_order,t_goods,t_free_time", kShop);
        Table("t_boxBean", "t_id,t_award,t_award_box,t_award_tech", "8003,8103,boxes/gold.jpg,8103\n");
        Table("t_towerBean", kTowerColumns, "1001,2,2,,,,0,,,\n");
        Table("t_towerUpBean", "t_id,t_tower_use,t_tower_money", "100101,2,10\n");
    }

    static constexpr std::string_view kMapColumns =
        "t_id,t_name,t_abname,t_spaw_monster,t_boss_award,t_award,t_award_tech,t_active_area,t_active_func";
    // In t_active_func, 7 opens the tech board at stage 2 and 1 opens the growth at stage 3. Only
    // stage 1 has a boss box, so what both lessons take from boss boxes has to come out of reward
    // 1.
    static constexpr std::string_view kMap = "1,2,101,,boxes/gold.jpg,1,,,0\n2,2,101,,,,,,7\n3,2,101,,,,,,1\n";
    static constexpr std::string_view kItemColumns =
        "t_id,t_name,t_icon,t_desc,t_type,t_eff_id,t_show_in_shop,t_child_type,t_pieces_suit_tower";
    // t_type decides what an item counts as: 1 is a chip, 2 a tech piece, 3 a tower's card and 4 a
    // box. The tech lesson needs a piece whose t_child_type is 3. The chip fits tower 1001 through
    // the 0 in its t_pieces_suit_tower: 0123 fits and 123 does not.
    static constexpr std::string_view kItems = "1001,2,boxes/gold.jpg,2,3,0,,0,\n9002,2,boxes/gold.jpg,2,-2,0,,0,\n"
                                               "9003,2,boxes/gold.jpg,2,-3,0,,0,\n8003,2,boxes/gold.jpg,2,4,8003,,0,\n"
                                               "5016,2,boxes/gold.jpg,2,2,0,,3,\n6001,2,boxes/gold.jpg,2,1,0,,1,0123\n"
                                               "100000,2,boxes/gold.jpg,2,5,0,,0,\n";
    static constexpr std::string_view kRewardColumns =
        "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3";
    static constexpr std::string_view kRewards = "1,5016+1|6001+1|100000+3|9003+10,,,\n8103,1001+3|9003+150,,,\n";
    // The third place of the box section is the big box, and a t_free_time of -1 is no free
    // opening. Item 8003 leads through its t_eff_id to the row of t_boxBean that holds the
    // star-up.
    static constexpr std::string_view kShop = "101,1,1,9002+1+0+60+9002,14400\n102,1,2,9002+1+0+180+9002,-1\n"
                                              "103,1,3,8003+1+0+400+9002,28800\n";
};

TEST_F(LessonChecksTest, ContentThatALessonCannotFindNamesItsLine) {
    ASSERT_EQ(Check(), "");
    const std::string_view shop = "t_id,t_type,t_order,t_goods,t_free_time";
    const std::string_view settings = "t_id,t_string,t_int";
    // Places in the shop are counted, not read from t_order: in the first case the row with
    // t_order 3 is still there, but as the second of two. What a box always gives is the least
    // over its lists, item by item. With t_award 1 and t_award_tech 8103 these give 3 or 0 of item
    // 100000 and 10 or 150 supplies, hence "0 and 10". A setting 38 too short to reach cell 4
    // counts as keeping it shut.
    const Broken cases[] = {
        {"t_shop", shop, "101,1,1,9002+1+0+60+9002,14400\n103,1,3,8003+1+0+400+9002,28800\n",
         "t_shop.csv: the box section has no third place"},
        {"t_shop", shop, "101,1,1,9002+1+0+60+9002,0\n102,1,2,9002+1+0+180+9002,-1\n103,1,3,8003+1+0+400+9002,-1\n",
         "t_shop.csv:7: goods 103 is the big box, which the tutorial opens for free, and it is never free"},
        {"t_shop", shop, "101,1,1,9002+1+0+60+9002,0\n102,1,2,9002+1+0+180+9002,-1\n103,1,3,9002+1+0+0+9002,-1\n",
         "t_shop.csv:7: goods 103 is the big box, and item 9002 is no box"},
        {"t_shop", shop, "101,1,1,9002+1+0+60+9002,0\n102,1,2,9002+1+0+1.5+9002,-1\n103,1,3,8003+1+0+0+9002,-1\n",
         "t_shop.csv:6: t_goods: there is no number like 1.5"},
        {"t_rewardBean", kRewardColumns, "1,5016+1|6001+1,,,\n8103,1001+1|9003+150,,,\n",
         "t_boxBean.csv:5: t_award: the big box always gives 1 cards of tower 1001 and 150 supplies, and the "
         "tutorial's star-up of it takes 2 and 10"},
        {"t_boxBean", "t_id,t_award,t_award_box,t_award_tech", "8003,8103,boxes/gold.jpg,1\n",
         "t_boxBean.csv:5: t_award_tech: the big box always gives 0 cards"},
        {"t_globalBean", settings, "1,,18\n26,,2\n38,30+20+35+25+2,0\n101,scenes/meadow.jpg,0\n",
         "t_globalBean.csv:7: setting 38 keeps cell 4 of the tech board shut at stage 2"},
        {"t_globalBean", settings, "1,,18\n26,,2\n38,30+20+35+25,0\n101,scenes/meadow.jpg,0\n",
         "t_globalBean.csv:7: setting 38 keeps cell 4"},
        {"t_rewardBean", kRewardColumns, "1,9002+1|6001+1,,,\n8103,1001+3|9003+150,,,\n",
         "t_mapBean.csv:6: stage 2 opens the tech board, and no boss box before it holds a tech piece of sub-type 3"},
        {"t_mapBean", kMapColumns, "1,2,101,,,1,,,0\n2,2,101,,,,,,7\n", "no boss box before it holds a tech piece"},
        {"t_globalBean", settings, "1,,18\n26,,3\n38,30+20+35+25+0,0\n101,scenes/meadow.jpg,0\n",
         "t_globalBean.csv:6: setting 26 opens the first chip slot at 3 stars, and the tutorial's star-up raises "
         "tower 1001 to 2"},
        {"t_itemBean", kItemColumns,
         "1001,2,boxes/gold.jpg,2,3,0,,0,\n9002,2,boxes/gold.jpg,2,-2,0,,0,\n9003,2,boxes/gold.jpg,2,-3,0,,0,\n"
         "8003,2,boxes/gold.jpg,2,4,8003,,0,\n5016,2,boxes/gold.jpg,2,2,0,,3,\n6001,2,boxes/gold.jpg,2,1,0,,1,123\n",
         "t_mapBean.csv:6: no boss box before stage 2 holds a chip that fits tower 1001"},
        {"t_rewardBean", kRewardColumns, "1,5016+1|6001+1|100000+2|9003+10,,,\n8103,1001+3|9003+150,,,\n",
         "t_mapBean.csv:7: stage 3 opens the towers' growth and its lesson, whose first build level takes 3 of item "
         "100000 and 10 supplies, and the boss boxes before it always give 2 and 10"},
        // When the tech drop bonus wins, the box gives its other list.
        {"t_mapBean", kMapColumns, "1,2,101,,boxes/gold.jpg,1,8103,,0\n2,2,101,,,,,,7\n3,2,101,,,,,,1\n",
         "t_mapBean.csv:7: stage 3 opens the towers' growth and its lesson, whose first build level takes 3 of item "
         "100000 and 10 supplies, and the boss boxes before it always give 0 and 10"},
        {"t_itemBean", kItemColumns,
         "1001,2,boxes/gold.jpg,2,3,0,,0,\n9002,2,boxes/gold.jpg,2,-2,0,,0,\n9003,2,boxes/gold.jpg,2,-3,0,,0,\n"
         "8003,2,boxes/gold.jpg,2,4,8003,,0,\n5016,2,boxes/gold.jpg,2,2,0,,3,\n6001,2,boxes/gold.jpg,2,1,0,,1,0123\n"
         "100000,2,boxes/gold.jpg,2,6,0,,0,\n",
         "t_itemBean.csv: there is no item 100000 of kind 5, which the growth lesson of stage 3 spends"},
    };
    ExpectEachFails(cases);
}

// Each step writes a_wnd.xml over again, so an expectation concerns the template written just
// before it and nothing earlier.
TEST_F(ContentChecksTest, ATemplateThatNamesAMissingRowOrAnotherWindowsViewFailsAtItsLine) {
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText textId=\"5\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("there is no text 5")));
    // A text written into a template belongs to no single language. The snowman, which only the
    // Korean font lacks, passes here although it fails in t_content_kr; the snowflake, which no
    // font has, is refused.
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText text=\"☃\"/></rect></bundle>");
    EXPECT_EQ(Check(), "");
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText text=\"❄\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("no font has \"❄\" (U+2744)")));
    Source("ui/a_wnd.xml", "<bundle><rect>\n<ZUIText text=\"X0\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("\"X0\": a count is written \"x5\"")));
    Source("ui/a_wnd.xml", "<bundle><rect>\n<BoomEff sound=\"7\"/></rect></bundle>");
    EXPECT_THAT(Check(), AllOf(StartsWith("content/ui/a_wnd.xml:2: "), HasSubstr("there is no sound 7")));

    // The file's name decides which view it may bind: a_wnd.xml takes v_a_wnd and views nested in
    // it, such as v_a_wnd::v_cell below.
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
    // Bake is given no hasAsset by the test. With no rows in t_soundBean no clip is asked for, so
    // the broken reward is what stops the run.
    Source("sound/controls.xml", "<bundle/>");
    Table("t_soundBean", "t_id,t_name,t_res_assetname,t_res_abname", "");
    Table("t_rewardBean", "t_id,t_fixed_reward,t_reward_group1,t_reward_group2,t_reward_group3", "1,9009+5,,,\n");
    // Bake hands the failure back in its Status, where CheckContent throws it.
    const Status baked = Bake({.content = m_Folder.Path("content"), .out = m_Folder.Path("out")});
    EXPECT_THAT(baked.Error(), StartsWith("content/tables/t_rewardBean.csv:5: t_fixed_reward: there is no item 9009"));
    EXPECT_FALSE(Files::Exists(m_Folder.Path("out/filelist.json")));
}

// A window that points two steps at its button, one by itself and one offered for a feature.
TEST_F(ContentChecksTest, APointerAtAControlThatIsNotThereNamesTheCodesLine) {
    m_Folder.Write("src/screens/a_wnd.cpp",
                   "void a_wnd::OnOpen() {\n"
                   "    GuideSteps::Offer(this, {{100, FuncId::shop, GuideSteps::ObjectOf(m_View.m_btnOk), true}});\n"
                   "}\n\n"
                   "void a_wnd::Refresh(int cell) {\n"
                   "    GuideSteps::PointAtShown(101, cells.m_btnOk, false);\n"
                   "}\n");
    const std::vector<GuidePointer> pointers = FindGuidePointers(m_Folder.Path(""), "src");
    // The elements are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(pointers.size(), 2u);
    // The control is the member's name without its owner and without m_, so m_View.m_btnOk and
    // cells.m_btnOk both give btnOk.
    EXPECT_EQ(std::tie(pointers[0].file, pointers[0].line, pointers[0].step, pointers[0].window, pointers[0].control),
              std::tuple("src/screens/a_wnd.cpp", 2, 100, "a_wnd", "btnOk"));
    EXPECT_EQ(std::tie(pointers[1].line, pointers[1].step, pointers[1].control), std::tuple(6, 101, "btnOk"));

    Table("t_guideBean", "t_id,t_desc,t_finish_step_style", "100,1,0\n101,1,1\n");
    // Writes the window's template, reads the content again and returns the failure, or an empty
    // string when the pointers hold. It sees the t_guideBean written last, so a change to that
    // table has to come before the call.
    const auto check = [&](std::string_view window, std::span<const GuidePointer> checked) {
        Source("ui/a_wnd.xml", window);
        try {
            const std::string folder = m_Folder.Path("content");
            CheckGuidePointers(folder, ReadContentFolder(folder), checked);
            return std::string();
        } catch (const Failure& failure) {
            return std::string(failure.what());
        }
    };
    const std::string_view button = "<bundle><rect>\n<rect name=\"btnOk\"><ZUIButton/></rect></rect></bundle>";
    // It has the name that the pointers look for, but no button to take a tap. That matters for
    // step 100, whose t_finish_step_style is 0, and not for step 101, where it is 1.
    const std::string_view picture = "<bundle><rect>\n<rect name=\"btnOk\"/></rect></bundle>";
    EXPECT_EQ(check(button, pointers), "");
    EXPECT_EQ(check("<bundle><rect>\n<rect name=\"btnNo\"><ZUIButton/></rect></rect></bundle>", pointers),
              "src/screens/a_wnd.cpp:2: step 100: content/ui/a_wnd.xml has no control btnOk to point at");
    EXPECT_EQ(check(picture, pointers),
              "src/screens/a_wnd.cpp:2: step 100: a tap of btnOk ends the step (content/tables/t_guideBean.csv:5), "
              "and btnOk in content/ui/a_wnd.xml takes no taps");
    const GuidePointer elsewhere{"src/b.cpp", 3, 100, "b_wnd", "btnOk"};
    EXPECT_EQ(check(button, std::span(&elsewhere, 1)),
              "src/b.cpp:3: step 100: there is no template content/ui/b_wnd.xml for the window b_wnd");

    // A step that the game ends may point at a picture.
    Table("t_guideBean", "t_id,t_desc,t_finish_step_style", "100,1,1\n");
    // The picture is now enough for step 100, so the check goes on to the second pointer, whose
    // row is gone from the table.
    EXPECT_EQ(check(picture, pointers),
              "src/screens/a_wnd.cpp:6: step 101: there is no such step in content/tables/t_guideBean.csv");
    Table("t_guideBean", "t_id,t_desc,t_finish_step_style", "100,1,1\n101,1,1\n");
    EXPECT_EQ(check(picture, pointers), "");
}

TEST_F(ContentChecksTest, AStepThatNoCodeNamesFailsAtItsRow) {
    m_Folder.Write("src/screens/a_wnd.cpp",
                   "void a_wnd::OnOpen() { GuideSteps::PointAt(100, m_View.m_btnOk, true); }\n");
    // This check runs the other way from CheckGuidePointers: it starts from the rows of the table
    // and looks for each step in the code.
    const auto check = [&] {
        try {
            CheckGuideStepsNamed(m_Folder.Path(""), "src/screens", m_Folder.Path("content"));
            return std::string();
        } catch (const Failure& failure) {
            return std::string(failure.what());
        }
    };
    // No code names step 0, and its row passes all the same.
    Table("t_guideBean", "t_id,t_desc,t_finish_step_style", "0,1,0\n100,1,0\n");
    EXPECT_EQ(check(), "");
    Table("t_guideBean", "t_id,t_desc,t_finish_step_style", "0,1,0\n100,1,0\n1001,1,0\n");
    EXPECT_EQ(check(),
              "content/tables/t_guideBean.csv:7: no code below src/screens names step 1001, so nothing shows it");
}

TEST(ShippedContentChecks, EveryStepThatAWindowPointsAtFindsItsRowAndItsControl) {
    const std::vector<GuidePointer> pointers = FindGuidePointers(SourcePath(""), "src");
    // If the search found nothing, the check of the pointers would have nothing to refuse and
    // would pass, so a least number is asked for.
    EXPECT_GT(pointers.size(), 20u);
    EXPECT_NO_THROW(CheckGuidePointers(SourcePath("content"), ReadContentFolder(SourcePath("content")), pointers));
    EXPECT_NO_THROW(CheckGuideStepsNamed(SourcePath(""), "src/screens", SourcePath("content")));
}

// The ids of the constants `kName = id;` in a source file, which its comment may say more of.
std::vector<int> ConstantsOf(const std::string& path) {
    const std::string code = *Files::Read(path);
    // Only plain decimal numbers are collected. A constant written as a sum or with a minus does
    // not match, and so is not checked against its table.
    const std::regex constant(R"(constexpr int k\w+ = (\d+);)");
    std::vector<int> ids;
    // The iterator refers to the text and the pattern without copying them, so both have to be
    // locals that outlive the loop.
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
        // Without ids CheckIds would have nothing to look up, so a list whose constants no longer
        // match the pattern has to fail here.
        EXPECT_FALSE(ids.empty()) << list;
        EXPECT_NO_THROW(CheckIds(SourcePath("content"), table, ids, list));
    }
    // Shows that CheckIds does refuse an id without a row, which gives the passes above their
    // meaning.
    EXPECT_THROW(CheckIds(SourcePath("content"), "t_soundBean", std::vector{99999}, "here"), Failure);
}

// A window is opened by its class, which names its template.
TEST(ShippedContentChecks, EveryWindowClassHasItsTemplate) {
    // With no classes registered the loop below would run zero times and the test would pass, so
    // the count is asserted first.
    ASSERT_GT(UIManager::RegisteredClasses().size(), 30u);
    // Template files are looked up in lower case, whatever the case of the class name.
    for (const std::string_view name : UIManager::RegisteredClasses())
        EXPECT_TRUE(Files::Exists(SourcePath(Format("content/ui/{0}.xml", ToLower(name))))) << name;
}

} // namespace
} // namespace spire
