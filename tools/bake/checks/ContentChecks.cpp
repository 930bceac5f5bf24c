/*
 * Checks that the content agrees with itself, and throws a Failure that tells where the first
 * mismatch lies, so one run reports one fault. CheckContent builds a Checker, whose constructor
 * reads the tables that t_tableBean lists; Run then goes through texts, sounds, tasks and tutorial
 * lessons, then through the rows of the tables and the bundles' templates. References between rows
 * are data: a line of kReferences gives a column a shape, whose letters stand for kinds, and
 * CheckRow, CheckCell and Exists follow it. The scene of the row at hand is the one thing that
 * changes during a run, and it must be found before the row's paths and positions are looked up.
 * CheckIds stands apart and reads its table by itself.
 */
#include "bake/checks/ContentChecks.h"

#include "bake/checks/TableFile.h"
#include "config/GlobalSetting.h"
#include "config/Items.h"
#include "config/store/Csv.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/save/FuncId.h"
#include "growth/TowerGrowUpManager.h"
#include "growth/pieces/PieceSlots.h"
#include "meta/tasks/TaskManager.h"

#include <cstdio>
#include <map>
#include <set>

namespace spire {
namespace {

// What a cell, or a field of its records, names.
enum class Kind {
    // Marks a field that CheckCell steps over, such as the second one of "w_", whatever is written
    // there.
    None,
    Text,
    Bundle,
    // Names a row of t_globalBean, not a bundle; a successful look-up also makes that row's bundle
    // the scene for the paths and positions that follow.
    Scene,
    Item,
    Reward,
    Box,
    Bullet,
    Monster,
    Tower,
    Sound,
    Task,
    Goods,
    Stage,
    // The number after "path_" in the name of an object in the row's scene, so 0 is a real path
    // here and not a blank.
    Path,
    Position,
    Buff,
    // Has no table to look in. Exists parses the field as a whole number before it looks at the
    // kind, and that parse is the whole check.
    Number
};

// Ties a letter of a shape to its kind and to the word that error messages use.
struct KindName {
    char letter;
    Kind kind;
    // Follows "there is no" in the message of CheckCell, which is why the noun for numbers ends in
    // "like": "there is no number like abc".
    std::string_view noun;
};

// Each letter must stand here once, since KindOf takes the first match. A new kind needs a line
// here, a value in Kind and a case in Exists.
constexpr KindName kKinds[] = {
    {'_', Kind::None, ""},           {'t', Kind::Text, "text"},
    {'b', Kind::Bundle, "bundle"},   {'s', Kind::Scene, "scene"},
    {'i', Kind::Item, "item"},       {'r', Kind::Reward, "reward"},
    {'x', Kind::Box, "box"},         {'u', Kind::Bullet, "bullet"},
    {'m', Kind::Monster, "monster"}, {'w', Kind::Tower, "tower"},
    {'a', Kind::Sound, "sound"},     {'k', Kind::Task, "task"},
    {'g', Kind::Goods, "goods"},     {'n', Kind::Stage, "stage"},
    {'p', Kind::Path, "path"},       {'o', Kind::Position, "build position"},
    {'f', Kind::Buff, "buff type"},  {'d', Kind::Number, "number like"},
};

// Looked up only when a filled cell reaches the field, so a wrong letter in a shape stays
// unnoticed until some row fills that field.
const KindName& KindOf(char letter) {
    for (const KindName& kind : kKinds) {
        if (kind.letter == letter)
            return kind;
    }
    throw Failure("no kind of reference is written '{0}'", letter);
}

// A column that names something: `shape` has a letter of `kKinds` for each field of a record, records joined by '|'
// and fields by '+'; a '*' after the last letter lets it stand for every further field.
struct Reference {
    // A table that the registry does not list is never walked, so its lines in kReferences then
    // have no effect.
    std::string_view table;
    // Must be a heading of the table: CheckRow fails when a row needs the column and the table
    // lacks it, so a renamed column cannot drop out of the checks unseen.
    std::string_view column;
    // With "dmddpdd" the second field of each record is a monster, the fifth a path in the row's
    // scene, and the others are plain whole numbers.
    std::string_view shape;
    // Only these rows, when given.
    int firstId = 0;
    // Belongs to the range itself: 101 and 199 take in row 199. It is read only when firstId is
    // not 0.
    int lastId = 0;
    // Of a row's id that is made of another's and a number below this, such as item id * 100 + level.
    int madeOf = 0;
    // Only rows whose column `onlyWhere` holds `equals`, when given.
    std::string_view onlyWhere = "";
    // Compared as trimmed text and not as a number, so "4" would not match a cell that holds "04".
    std::string_view equals = "";
};

// Every column that names a row of another table or a bundle. A new one gets its line here.
constexpr Reference kReferences[] = {
    {"t_boxBean", "t_award", "r"},
    {"t_boxBean", "t_award_box", "b"},
    {"t_boxBean", "t_award_tech", "r"},
    {"t_bullet", "t_effect_abname", "b"},
    {"t_bullet", "t_hit_eff", "b"},
    {"t_elitelevelBean", "t_abname", "s"},
    {"t_elitelevelBean", "t_name", "t"},
    {"t_elitelevelBean", "t_spaw_monster", "dmddpdd"},
    {"t_elitelevelBean", "t_boss_award", "b"},
    {"t_elitelevelBean", "t_award", "r"},
    {"t_elitelevelBean", "t_award_tech_1", "r"},
    {"t_elitelevelBean", "t_use_towers", "wddo"},
    {"t_elitelevelBean", "t_award_tech_2", "r"},
    {"t_elitelevelBean", "t_normal_stage", "n"},
    {"t_globalBean", "t_string", "b", 18, 18},
    {"t_globalBean", "t_string", "b", 101, 199},
    {"t_goods", "t_group", "g*"},
    {"t_guideBean", "t_desc", "t"},
    {"t_itemBean", "t_name", "t"},
    {"t_itemBean", "t_icon", "b"},
    {"t_itemBean", "t_desc", "t"},
    {"t_itemBean", "t_eff_id", "x", 0, 0, 0, "t_type", "4"},
    {"t_itemBean", "t_show_in_shop", "id"},
    {"t_mapBean", "t_abname", "s"},
    {"t_mapBean", "t_name", "t"},
    {"t_mapBean", "t_spaw_monster", "dmddpdd"},
    {"t_mapBean", "t_boss_award", "b"},
    {"t_mapBean", "t_award", "r"},
    {"t_mapBean", "t_award_tech", "r"},
    {"t_mapBean", "t_active_area", "o*"},
    {"t_monsterBean", "t_name", "t"},
    {"t_monsterBean", "t_res", "b"},
    {"t_monsterBean", "t_res_icon", "b"},
    {"t_monsterBean", "t_res_drawing", "b"},
    {"t_monsterBean", "t_blood_text", "t"},
    {"t_monsterBean", "t_shape_text", "t"},
    {"t_monsterBean", "t_describe_text", "t"},
    {"t_monsterBean", "t_dead_eff", "b"},
    {"t_piecesBean", "t_id", "i", 0, 0, 100},
    {"t_piecesBean", "t_param1", "t"},
    {"t_rewardBean", "t_fixed_reward", "id"},
    {"t_rewardBean", "t_reward_group1", "idd"},
    {"t_rewardBean", "t_reward_group2", "idd"},
    {"t_rewardBean", "t_reward_group3", "idd"},
    {"t_shop", "t_goods", "idddi"},
    {"t_signBean", "t_reward", "idt"},
    {"t_skillBean", "t_effect_abname", "b"},
    {"t_skillBean", "t_skill_icon", "b"},
    {"t_skillBean", "t_skill_name", "t"},
    {"t_skillBean", "t_desc", "t"},
    {"t_skillBean", "t_buff", "fddd"},
    {"t_soundBean", "t_res_abname", "b"},
    {"t_taskBean", "t_front", "k"},
    {"t_taskBean", "t_next", "k"},
    {"t_taskBean", "t_desc", "t"},
    {"t_taskBean", "t_reward_id", "i"},
    {"t_towerBean", "t_name", "t"},
    {"t_towerBean", "t_des", "t"},
    {"t_towerBean", "t_icon", "b"},
    {"t_towerBean", "t_res", "b"},
    {"t_towerBean", "t_bullet", "u"},
    {"t_towerBean", "t_drop_stage", "t"},
    {"t_towerBean", "t_unlock", "w_"},
    {"t_towerBean", "t_sound", "a"},
    {"t_towerBean", "t_buff", "fddd"},
    {"t_towerMasterBean", "t_desc", "t"},
    {"t_towerUpBean", "t_id", "w", 0, 0, 100},
};

// The placeholders of a text, such as "{0}", as a set.
std::set<std::string_view> Placeholders(std::string_view text) {
    // The views point into `text`, which must therefore outlive the set. Being a set, it ignores
    // order and repeats: "{0} of {1}" and "{1}: {0}, {0}" give the same result, so a translation
    // may reorder them.
    std::set<std::string_view> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // An opening brace that is never closed counts as plain text.
        if (const size_t close = text.find('}', open); close != std::string_view::npos)
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// The ids of the objects below `root` whose names are `prefix` and a number, such as "path_0".
std::set<int> NumberedNames(const Element& root, std::string_view prefix) {
    std::set<int> ids;
    // A lambda cannot call itself by name, so it is handed to itself as `self`.
    const auto walk = [&](const auto& self, const Element& element) -> void {
        if (const std::string* name = element.Find("name"); name && name->starts_with(prefix)) {
            // The rest of the name must parse as a number: "path_3" gives 3, while a name such as
            // "path_end" is passed over without an error.
            if (const auto id = ParseNumber<int>(std::string_view(*name).substr(prefix.size())))
                ids.insert(*id);
        }
        for (const Element& child : element.children)
            self(self, child);
    };
    walk(walk, root);
    return ids;
}

// Only ASCII counts here, so a Chinese character right before a count does not hide the count from
// OtherCountOrLevel.
bool IsAsciiLetterOrDigit(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

// Counts and levels read alike in every window and every language: "x5" and "Lv.3". Gives the first other way of
// writing one, such as "X5", "×{0}" or "LV.3".
std::optional<std::string> OtherCountOrLevel(std::string_view utf8) {
    // The small Latin x is left out, being the one accepted form.
    constexpr std::u32string_view kOtherTimes = U"X×✕✖ｘＸ";
    // Decoded first, so that an index steps over whole characters; "×" alone takes two bytes in
    // UTF-8.
    const std::u32string text = DecodeUtf8(utf8);
    const auto isDigit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    // Where a number or a placeholder that begins at `at` ends; `at` when none begins there.
    const auto numberEnd = [&](size_t at) {
        // Without a closing brace the find gives npos, the minimum turns that into the last index,
        // and the placeholder runs to the end of the text.
        if (at < text.size() && text[at] == U'{')
            return std::min(text.find(U'}', at), text.size() - 1) + 1;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // A mark inside a word or a number is no mark: in "MAX5" the X follows a letter, and in
        // "2X5" a digit, so both are passed over.
        if (i > 0 && IsAsciiLetterOrDigit(text[i - 1]))
            continue;
        // The length of the mark found at `i`, and 0 when there is none or when it is written the
        // accepted way.
        size_t mark = 0;
        if (kOtherTimes.find(text[i]) != kOtherTimes.npos) {
            mark = 1;
        } else if (const std::u32string_view rest = std::u32string_view(text).substr(i);
                   rest.size() > 2 && (rest[0] == U'L' || rest[0] == U'l') && (rest[1] == U'V' || rest[1] == U'v')) {
            // The dot belongs to the mark when there is one: 3 for "LV.3" and 2 for "LV3". The
            // size test before it makes sure that a third character exists.
            mark = rest[2] == U'.' ? 3 : 2;
            // Only this exact spelling is accepted. "Lv3" keeps its mark of 2 and is reported for
            // the lacking dot.
            if (rest.substr(0, mark) == U"Lv.")
                mark = 0;
        }
        // The number must follow the mark at once. For "LV.30" at 0 the mark is 3 and the end 5,
        // so the whole "LV.30" is returned; "X 5" has a space after the mark and is not taken for
        // a count.
        if (const size_t end = numberEnd(i + mark); mark > 0 && end > i + mark)
            return EncodeUtf8(text.substr(i, end - i));
    }
    return std::nullopt;
}

// Closes the messages for both table texts and template texts, so that the rule reads the same in
// each.
constexpr std::string_view kCountsAndLevels = "a count is written \"x5\" and a level \"Lv.3\" in every language";

// Writes at least four hexadecimal digits, as in U+00D7 for "×". Even eight digits with the prefix
// and the closing null take 11 of the 16 bytes.
std::string CodePoint(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

// Keeps references to the content and the cooked content, so both must outlive it. The tables are
// its own and do not change after construction, which lets its methods hand out pointers to tables
// and rows.
class Checker {
public:
    Checker(const std::string& folder, const Content& content, const CookedContent& cooked)
        : m_Content(content), m_Cooked(cooked) {
        // A folder without tables has only its templates to check.
        if (!Files::Exists(Files::Join(folder, "tables/t_tableBean.csv")))
            return;
        const Table registry = ReadTable(folder, "t_tableBean");
        // The registry is itself a table to be checked and looked up, so it goes in beside those
        // it names.
        m_Tables.emplace("t_tableBean", registry);
        for (const auto& [id, row] : registry.rows) {
            // The second cell holds the table's name. `at` throws on a row too short to have one,
            // instead of reading past its end.
            const std::string& stem = row.cells.at(1);
            // A row in which the registry lists itself is passed over, since that table is already
            // in the map.
            if (stem != "t_tableBean")
                m_Tables.emplace(stem, ReadTable(folder, stem));
        }
    }

    // Tables come in the order of their names and rows in that of their ids, so the same broken
    // tables report the same fault first each time.
    void Run() {
        CheckTexts();
        CheckSounds();
        CheckTasks();
        CheckLessons();
        for (const auto& [stem, table] : m_Tables) {
            for (const auto& [id, row] : table.rows)
                CheckRow(stem, table, id, row);
        }
        for (const auto& [id, bundle] : m_Content.bundles) {
            CheckTemplateRows(bundle.root);
            CheckWindowView(id, bundle.root);
        }
    }

private:
    // Null when the registry does not name it.
    const Table* TableOf(std::string_view stem) const {
        // The map's transparent comparison takes the string_view as it is, without building a
        // std::string for each look-up.
        const auto table = m_Tables.find(stem);
        return table == m_Tables.end() ? nullptr : &table->second;
    }

    void CheckTexts() const {
        if (!TableOf("t_languageBean"))
            return;
        const Table& texts = *TableOf("t_languageBean");
        for (const auto& [id, row] : texts.rows) {
            // The cell of the id and four languages make five. The test comes first because the
            // cells below are read by index.
            if (row.cells.size() < 5)
                throw Failure("{0}:{1}: text {2} needs a cell for each of the four languages", texts.where, row.line,
                              id);
            // English, the third cell, is the measure for the other languages. It goes through the
            // loop as well, where it matches itself but still has its glyphs and its counts
            // checked.
            const std::set<std::string_view> english = Placeholders(row.cells[2]);
            for (size_t language = 1; language < 5; ++language) {
                const std::string& text = row.cells[language];
                if (Trim(text).empty())
                    throw Failure("{0}:{1}: text {2} has no {3}", texts.where, row.line, id, texts.columns[language]);
                if (Placeholders(text) != english)
                    throw Failure("{0}:{1}: text {2} in {3} has other placeholders than in t_content_en", texts.where,
                                  row.line, id, texts.columns[language]);
                // Fonts count languages from 0 while the cells begin with the id, hence the 1
                // taken off: English is cell 2 and language 1.
                if (const std::optional<char32_t> missing = MissingGlyph(text, static_cast<int>(language - 1))) {
                    throw Failure("{0}:{1}: text {2} in {3}: no font has \"{4}\" ({5})", texts.where, row.line, id,
                                  texts.columns[language], EncodeUtf8(std::u32string(1, *missing)),
                                  CodePoint(*missing));
                }
                if (const std::optional<std::string> other = OtherCountOrLevel(text)) {
                    throw Failure("{0}:{1}: text {2} in {3} writes \"{4}\": {5}", texts.where, row.line, id,
                                  texts.columns[language], *other, kCountsAndLevels);
                }
            }
        }
    }

    // The first character of `text` that the fonts of a language cannot draw.
    std::optional<char32_t> MissingGlyph(std::string_view text, int language) const {
        // Without a hasGlyph function the loop runs over an empty string, so no character is
        // reported as missing.
        for (const char32_t character : m_Cooked.hasGlyph ? DecodeUtf8(text) : U"") {
            // Line breaks, tabs and other characters below the space are not drawn as glyphs, so
            // no font needs them.
            if (character >= U' ' && !m_Cooked.hasGlyph(character, language))
                return character;
        }
        return std::nullopt;
    }

    // Each sound's object stands in the bundle that its row names.
    void CheckSounds() const {
        if (!TableOf("t_soundBean"))
            return;
        const Table& sounds = *TableOf("t_soundBean");
        for (const auto& [id, row] : sounds.rows) {
            // The third cell names the sound's object and the fourth its bundle. A row too short
            // for either gives an empty string instead of a read past its end.
            const std::string asset = row.cells.size() > 2 ? row.cells[2] : "";
            const BundleSource* bundle = Bundle(row.cells.size() > 3 ? row.cells[3] : "");
            if (!bundle)
                continue; // named in the row's bundle column, which fails on its own
            if (!m_Cooked.hasAsset(bundle->id, asset))
                throw Failure("{0}:{1}: sound {2}: there is no \"{3}\" in the bundle {4}", sounds.where, row.line, id,
                              asset, bundle->id);
        }
    }

    // A cell as a whole number, if it is one.
    static std::optional<int> Number(const Table& table, const Table::Row& row, std::string_view name) {
        // Empty when the cell is no number. An empty optional equals no number, so callers may
        // compare the result with one directly and a bad cell simply does not match.
        return ParseNumber<int>(Trim(Cell(table, row, name)));
    }

    // For tables that a lesson cannot do without. Where TableOf gives null and lets a check be
    // left out, this one fails and names the table.
    const Table& Require(std::string_view stem) const {
        if (const Table* table = TableOf(stem))
            return *table;
        throw Failure("content/tables/{0}.csv: the tutorial's lessons need this table", stem);
    }

    // Each condition reads the goal and this many fields after it.
    using Condition = TaskManager::CONDITION_TYPE;
    struct TaskRule {
        Condition condition;
        // How many values follow the goal, which is not counted itself: 2 means that "1|5|3" is a
        // full cell and "1|5" is not.
        size_t fields;
    };
    // CheckTasks refuses a condition that has no line here. A new one goes here, and also into
    // TaskFault if its numbers can ask for something the tables do not hold.
    static constexpr TaskRule kTaskRules[] = {
        {Condition::OWER_ITEM_LEVEL_QUALITY, 2},
        {Condition::OWER_TECH_LEVEL, 1},
        {Condition::OPEN_BOX_QUALITY_COUNT, 1},
        {Condition::OPEN_BOX_COUNT, 0},
        {Condition::BATTLE_COST_GOLD, 0},
        {Condition::BATTLE_BUY_TOWER, 0},
        {Condition::BATTLE_TOWER_LEVELUP, 0},
        {Condition::BATTLE_KILL_MONSTER, 1},
        {Condition::BATTLE_USE_SKILL, 0},
        {Condition::BATTLE_TOWER_AUTO_LEVELUP, 0},
        {Condition::PASS_MAJOR_STAGE, 0},
        {Condition::ELITE_STAGE_COUNT, 0},
        {Condition::BATTLE_COUNT, 0},
        {Condition::FAIL_COUNT, 0},
        {Condition::WIN_MAJOR_COUNT, 0},
        {Condition::PASS_ELITE_STAGE, 0},
        {Condition::TOWER_START, 1},
    };

    // A task's goal and parameters: whole numbers that the game can reach.
    void CheckTasks() const {
        const Table* tasks = TableOf("t_taskBean");
        if (!tasks)
            return;
        for (const auto& [id, row] : tasks->rows) {
            const std::string_view type = Trim(Cell(*tasks, row, "t_condition_type"));
            // A type that does not parse becomes -1. The message below prints the cell itself, so
            // what was written there still shows.
            const int condition = ParseNumber<int>(type).value_or(-1);
            const auto rule = std::ranges::find_if(kTaskRules, [condition](const TaskRule& known) {
                return static_cast<int>(known.condition) == condition;
            });
            if (rule == std::end(kTaskRules))
                throw Failure("{0}:{1}: t_condition_type: there is no condition {2}", tasks->where, row.line, type);
            const std::string_view cell = Cell(*tasks, row, "t_paramter");
            std::vector<int> values;
            // In this column '|' parts the goal from its parameters, and not record from record as
            // in the columns of kReferences.
            for (const std::string_view field : Split(cell, '|')) {
                const std::optional<int> value = ParseNumber<int>(Trim(field));
                if (!value)
                    throw Failure("{0}:{1}: t_paramter: \"{2}\" is not a whole number", tasks->where, row.line, field);
                values.push_back(*value);
            }
            // The count is tested first, because the goal and the parameters are then read by
            // index. TaskFault relies on this and does no test of its own.
            std::string fault;
            if (values.size() != rule->fields + 1)
                fault = Format("condition {0} reads the goal and {1} more, not \"{2}\"", condition, rule->fields, cell);
            else if (values[0] < 1)
                fault = Format("a goal of {0} is met before the task begins", values[0]);
            else
                fault = TaskFault(rule->condition, values);
            if (!fault.empty())
                throw Failure("{0}:{1}: t_paramter: {2}", tasks->where, row.line, fault);
        }
    }

    // Why a task of `condition` with these goal and parameters can never be finished; empty when it can.
    std::string TaskFault(Condition condition, const std::vector<int>& values) const {
        // The meaning of the further values depends on the condition: for OWER_ITEM_LEVEL_QUALITY
        // they are the level and then the quality.
        const int goal = values[0];
        switch (condition) {
        case Condition::OWER_ITEM_LEVEL_QUALITY:
            if (!HasPiece(ItemType::x芯片, values[1], values[2]))
                return Format("no chip of quality {0} or better reaches level {1}", values[2], values[1]);
            break;
        // Quality 0 as the least asks for no particular quality, so only the level decides.
        case Condition::OWER_TECH_LEVEL:
            if (!HasPiece(ItemType::k科技, values[1], 0))
                return Format("no tech piece reaches level {0}", values[1]);
            break;
        // Level 0 leaves out the look-up in t_piecesBean, so only the item's quality counts here.
        case Condition::OPEN_BOX_QUALITY_COUNT:
            if (!HasPiece(ItemType::b宝箱, 0, values[1]))
                return Format("no box is of quality {0} or better", values[1]);
            break;
        // One monster of the type is enough; how many of them the goal asks for is not compared
        // with anything.
        case Condition::BATTLE_KILL_MONSTER:
            if (std::ranges::none_of(RowsOf("t_monsterBean"), [&](const auto& entry) {
                    return Number(*TableOf("t_monsterBean"), entry.second, "t_monster_type") == values[1];
                }))
                return Format("no monster is of type {0}", values[1]);
            break;
        case Condition::PASS_MAJOR_STAGE:
            // A stage counts as passed once the next is reached, so the last stage never counts.
            if (!HasRow("t_mapBean", goal + 1))
                return Format("{0} stages are never passed, since there is no stage {1} to reach", goal, goal + 1);
            break;
        // The goal's own row is enough here, unlike for the major stages above, where the row
        // after it must exist.
        case Condition::PASS_ELITE_STAGE:
            if (!HasRow("t_elitelevelBean", goal))
                return Format("there is no elite stage {0}", goal);
            break;
        // Here the goal is a number of towers and the parameter the stars: "3|4" needs three
        // towers that can each reach 4 stars.
        case Condition::TOWER_START:
            if (const int towers = TowersReaching(values[1]); towers < goal)
                return Format("no more than {0} towers reach {1} stars", towers, values[1]);
            break;
        // For these conditions no table is consulted; the number of values and a goal of at least
        // 1 are the whole check.
        default:
            break;
        }
        return "";
    }

    const std::map<int, Table::Row>& RowsOf(std::string_view stem) const {
        // Gives the function something lasting to refer to when the table is absent. Searches over
        // it then find nothing, and a lambda that uses the table through its pointer is never
        // called.
        static const std::map<int, Table::Row> kNoRows;
        const Table* table = TableOf(stem);
        return table ? table->rows : kNoRows;
    }

    // Whether an item of `kind` is of `quality` or better and has a row for `level` in the pieces' table.
    bool HasPiece(ItemType kind, int level, int quality) const {
        // May be null, but the lambda uses it only for a row, and without the table there are no
        // rows.
        const Table* items = TableOf("t_itemBean");
        return std::ranges::any_of(RowsOf("t_itemBean"), [&](const auto& entry) {
            const auto& [id, row] = entry;
            return Number(*items, row, "t_type") == static_cast<int>(kind) &&
                   Number(*items, row, "t_quality").value_or(0) >= quality &&
                   (level < 1 || HasRow("t_piecesBean", id * 100 + level));
        });
    }

    // The towers that can be raised to `star`, one star-up row a star from the first.
    int TowersReaching(int star) const {
        // A row's id is the tower's id * 100 + the star it starts from, so for 3 stars tower 1001
        // needs rows 100101 and 100102. One gap on the way rules the tower out, and for 1 star no
        // row is needed.
        return static_cast<int>(std::ranges::count_if(RowsOf("t_towerBean"), [&](const auto& entry) {
            for (int before = 1; before < star; ++before) {
                if (!HasRow("t_towerUpBean", entry.first * 100 + before))
                    return false;
            }
            return true;
        }));
    }

    // The reward that a list always gives: the fixed part of its first reward, by item.
    std::pair<const Table::Row*, std::map<int, int>> FixedPart(std::string_view list) const {
        const Table* rewards = TableOf("t_rewardBean");
        const Table::Row* reward =
            rewards ? rewards->Find(ParseNumber<int>(Trim(Split(list, '|')[0])).value_or(0)) : nullptr;
        // Stays empty when the reward is not found. The null row in the result tells that case
        // from a reward whose fixed part holds nothing.
        std::map<int, int> counts;
        if (reward) {
            for (const std::string_view record : Split(Cell(*rewards, *reward, "t_fixed_reward"), '|')) {
                const std::vector<std::string_view> fields = Split(record, '+');
                // A record is an item and a count, and one with fewer than two fields is left out.
                // Records of the same item add up: "5+10|5+20" gives 30 of item 5.
                if (fields.size() >= 2)
                    counts[ParseNumber<int>(Trim(fields[0])).value_or(0)] +=
                        ParseNumber<int>(Trim(fields[1])).value_or(0);
            }
        }
        return {reward, std::move(counts)};
    }

    // Whether the boss boxes of the stages before `stage` hold, for sure, an item that `fits`.
    bool BossBoxesBefore(int stage, const std::function<bool(const Table&, const Table::Row&)>& fits) const {
        // Without these tables there is nothing to tell what the boxes hold, so their absence is
        // an error and not a "no".
        const Table& stages = Require("t_mapBean");
        const Table& items = Require("t_itemBean");
        for (const auto& [id, row] : stages.rows) {
            // The lesson's own stage is left out along with the later ones, since its boss box
            // comes too late. A stage without a boss box gives nothing.
            if (id >= stage || Trim(Cell(stages, row, "t_boss_award")).empty())
                continue;
            // The loop binds to a member of the returned pair, which keeps the whole temporary
            // alive until the loop ends.
            for (const auto& [item, count] : FixedPart(Cell(stages, row, "t_award")).second) {
                if (const Table::Row* found = items.Find(item); found && count > 0 && fits(items, *found))
                    return true;
            }
        }
        return false;
    }

    // What the tutorial's lessons take from the content, so that each finds what it points at.
    void CheckLessons() const {
        // Without the guide table there are no lessons to check. With it, the tables they take
        // from become required.
        if (!TableOf("t_guideBean"))
            return;
        CheckBigBox();
        CheckPieceLessons();
        CheckBuildLesson();
    }

    // The first stage whose row opens `feature`, or none.
    const std::pair<const int, Table::Row>* StageOpening(FuncId feature) const {
        const Table& stages = Require("t_mapBean");
        // The rows are ordered by id, so the first match is the lowest stage. The pointer returned
        // leads into the table itself and lasts as long as the checker.
        const auto opens = std::ranges::find_if(stages.rows, [&](const auto& entry) {
            const std::string_view features = Cell(stages, entry.second, "t_active_func");
            return std::ranges::any_of(Split(features, '+'), [feature](std::string_view opened) {
                return ParseNumber<int>(Trim(opened)) == static_cast<int>(feature);
            });
        });
        return opens == stages.rows.end() ? nullptr : &*opens;
    }

    // The growth lesson raises the build level from 1 with what the boss boxes before its stage gave: each box
    // gives its reward list, or the tech one when the tech drop bonus wins, so the smaller of the two counts.
    void CheckBuildLesson() const {
        // When no stage opens the feature its lesson has no stage to be checked against, so there
        // is nothing to do.
        const auto* opens = StageOpening(FuncId::炮塔);
        if (!opens)
            return;
        const Table& stages = Require("t_mapBean");
        const Table& items = Require("t_itemBean");
        // Both items must exist and be of the type the lesson spends, or the counts below would be
        // sums of something else.
        for (const auto& [id, type] : {std::pair(ItemId::kBuildLevelMaterial, ItemType::p炮塔建造等级),
                                       std::pair(ItemId::kSupplies, ItemType::b补给)}) {
            const Table::Row* item = items.Find(id);
            if (!item || Number(items, *item, "t_type") != static_cast<int>(type))
                throw Failure("{0}: there is no item {1} of kind {2}, which the growth lesson of stage {3} spends",
                              items.where, id, static_cast<int>(type), opens->first);
        }
        std::map<int, int> given;
        for (const auto& [id, row] : stages.rows) {
            if (id >= opens->first || Trim(Cell(stages, row, "t_boss_award")).empty())
                continue;
            const std::map<int, int> award = FixedPart(Cell(stages, row, "t_award")).second;
            // Empty means that the stage has no tech list, and its award then counts in full. A
            // tech list that lacks the item is another case: it counts as 0 and pulls the smaller
            // of the two down to 0.
            std::optional<std::map<int, int>> tech;
            if (!Trim(Cell(stages, row, "t_award_tech")).empty())
                tech = FixedPart(Cell(stages, row, "t_award_tech")).second;
            for (const int item : {ItemId::kBuildLevelMaterial, ItemId::kSupplies}) {
                const auto count = [item](const std::map<int, int>& counts) {
                    const auto found = counts.find(item);
                    return found == counts.end() ? 0 : found->second;
                };
                // With 30 in the award and 20 in the tech list only 20 are sure. The sum is taken
                // per item and over all earlier stages, since what the boxes give adds up.
                given[item] += tech ? std::min(count(award), count(*tech)) : count(award);
            }
        }
        const BuildStepCost cost = TowerGrowUpManager::GetBuildTowerLevelCost(1);
        // If no earlier stage has a boss box the map is still empty, and reading it by item gives
        // 0, which is the right amount.
        if (given[ItemId::kBuildLevelMaterial] < cost.m_Materials || given[ItemId::kSupplies] < cost.m_Supplies)
            throw Failure("{0}:{1}: stage {2} opens the towers' growth and its lesson, whose first build level takes "
                          "{3} of item {4} and {5} supplies, and the boss boxes before it always give {6} and {7}",
                          stages.where, opens->second.line, opens->first, cost.m_Materials, ItemId::kBuildLevelMaterial,
                          cost.m_Supplies, given[ItemId::kBuildLevelMaterial], given[ItemId::kSupplies]);
    }

    // The shop's lesson opens the big box, the third of the box section, for free; the next lesson spends what it
    // holds on the first star-up of the first tower.
    void CheckBigBox() const {
        const Table& shop = Require("t_shop");
        // Keyed by place, so the map's order is that of the shelf, and goods that share a place
        // stay together.
        std::map<int, std::vector<const Table::Row*>> boxes;
        for (const auto& [id, row] : shop.rows) {
            if (Number(shop, row, "t_type") == 1)
                boxes[Number(shop, row, "t_order").value_or(0)].push_back(&row);
        }
        // Counts different places and not rows: three goods that all have the same order make one
        // place.
        if (boxes.size() < 3)
            throw Failure("{0}: the box section has no third place, for the big box that the tutorial opens",
                          shop.where);
        // The third place in order, whatever its number: with orders 1, 5 and 9 it is 9. Each of
        // the goods that share it must pass.
        for (const Table::Row* goods : std::next(boxes.begin(), 2)->second) {
            // Laid out as the shape "idddi" in kReferences says: the item comes first and its
            // price is the fourth field.
            const std::vector<std::string_view> fields = Split(Cell(shop, *goods, "t_goods"), '+');
            const int item = ParseNumber<int>(Trim(fields[0])).value_or(0);
            const std::optional<int> price = fields.size() > 3 ? ParseNumber<int>(Trim(fields[3])) : std::nullopt;
            // Goods are free either through a free time of 0 or more or through a price of 0. A
            // blank free time reads as -1, and a price that is absent or unreadable differs from
            // 0, so neither counts as free.
            if (Number(shop, *goods, "t_free_time").value_or(-1) < 0 && price != 0)
                throw Failure("{0}:{1}: goods {2} is the big box, which the tutorial opens for free, and it is never "
                              "free",
                              shop.where, goods->line, goods->cells[0]);
            CheckStarUpBox(shop, *goods, item);
        }
    }

    // Follows the goods' item to its box by way of t_eff_id, then compares what the box always
    // gives with the cost of the first star-up.
    void CheckStarUpBox(const Table& shop, const Table::Row& goods, int itemId) const {
        const Table& items = Require("t_itemBean");
        const Table& boxes = Require("t_boxBean");
        const Table::Row* item = items.Find(itemId);
        const Table::Row* box = item && Number(items, *item, "t_type") == static_cast<int>(ItemType::b宝箱)
                                    ? boxes.Find(Number(items, *item, "t_eff_id").value_or(0))
                                    : nullptr;
        if (!box)
            throw Failure("{0}:{1}: goods {2} is the big box, and item {3} is no box", shop.where, goods.line,
                          goods.cells[0], itemId);
        const Table& ups = Require("t_towerUpBean");
        // The star-up row is named by the star it starts from, so this is the step from 1 star to
        // 2.
        const int first = ItemId::kFirstTower * 100 + kFirstTowerStar;
        const Table::Row* up = ups.Find(first);
        if (!up)
            throw Failure("{0}: there is no row {1}, for the tutorial's star-up of tower {2}", ups.where, first,
                          ItemId::kFirstTower);
        const int cards = Number(ups, *up, "t_tower_use").value_or(0);
        const int supplies = Number(ups, *up, "t_tower_money").value_or(0);
        // Either list has to cover the star-up by itself, so the amounts of the two are never
        // added together. A blank one is passed over.
        for (const std::string_view column : {"t_award", "t_award_tech"}) {
            const std::string_view list = Cell(boxes, *box, column);
            if (Trim(list).empty())
                continue;
            // Not const, because reading `counts` by an item that is not there adds it with 0,
            // which also gives the message below a number to print.
            auto [reward, counts] = FixedPart(list);
            if (reward && counts[ItemId::kFirstTower] >= cards && counts[ItemId::kSupplies] >= supplies)
                continue;
            throw Failure("{0}:{1}: {2}: the big box always gives {3} cards of tower {4} and {5} supplies, and the "
                          "tutorial's star-up of it takes {6} and {7}",
                          boxes.where, box->line, column, counts[ItemId::kFirstTower], ItemId::kFirstTower,
                          counts[ItemId::kSupplies], cards, supplies);
        }
    }

    // The tech board's lesson fits a tech piece into the cell it points at, as soon as the board opens; the chips'
    // lesson, which can come from then on, fits a chip into the first tower's first slot, which the star-up opened.
    void CheckPieceLessons() const {
        const Table& stages = Require("t_mapBean");
        const auto* opens = StageOpening(FuncId::科技);
        if (!opens)
            return;
        const int stage = opens->first;
        const Table& settings = Require("t_globalBean");
        const Table::Row* cells = settings.Find(Global::kTechCellStages.Id());
        // One number for each cell of the board, joined by '+'. Cell 4, counted from 0, takes the
        // fifth.
        const std::vector<std::string_view> after =
            cells ? Split(Cell(settings, *cells, "t_string"), '+') : std::vector<std::string_view>{};
        const size_t cell = static_cast<size_t>(kTechLessonCell);
        const std::optional<int> passed = cell < after.size() ? ParseNumber<int>(Trim(after[cell])) : std::nullopt;
        // The number is the stage that must be passed before the cell opens. A board that opens at
        // stage 6 can count on stages up to 5, so 5 is still fine and 6 comes too late.
        if (!passed || *passed >= stage)
            throw Failure("{0}:{1}: setting {2} keeps cell {3} of the tech board shut at stage {4}, which opens the "
                          "board and its lesson",
                          settings.where, cells ? cells->line : 0, Global::kTechCellStages.Id(), cell, stage);
        // The piece must have the sub-type that this cell takes; `at` throws if the cell's index
        // lies outside the board.
        const int subType = TechBoard::kCellTypes.at(cell);
        if (!BossBoxesBefore(stage, [subType](const Table& items, const Table::Row& item) {
                return Number(items, item, "t_type") == static_cast<int>(ItemType::k科技) &&
                       Number(items, item, "t_child_type") == subType;
            }))
            throw Failure("{0}:{1}: stage {2} opens the tech board, and no boss box before it holds a tech piece of "
                          "sub-type {3} for the lesson's cell",
                          stages.where, opens->second.line, stage, subType);

        const Table::Row* slot = settings.Find(Global::kChipSlotStars[0].Id());
        const int stars = slot ? Number(settings, *slot, "t_int").value_or(0) : 0;
        // The star-up leaves the tower with 2 stars, so the first slot must open at 1 or 2. A
        // setting that is absent, blank or 0 fails too.
        if (!slot || stars < 1 || stars > kFirstTowerStar + 1)
            throw Failure("{0}:{1}: setting {2} opens the first chip slot at {3} stars, and the tutorial's star-up "
                          "raises tower {4} to {5}",
                          settings.where, slot ? slot->line : 0, Global::kChipSlotStars[0].Id(), stars,
                          ItemId::kFirstTower, kFirstTowerStar + 1);
        // The tower's type as the chips' column writes it: the thousands of its id less one, so an
        // id of 2001 would give "1".
        const std::string towerType = std::to_string(ItemId::kFirstTower / 1000 - 1);
        if (!BossBoxesBefore(stage, [&towerType](const Table& items, const Table::Row& item) {
                return Number(items, item, "t_type") == static_cast<int>(ItemType::x芯片) &&
                       Cell(items, item, "t_pieces_suit_tower").find(towerType) != std::string_view::npos;
            }))
            throw Failure("{0}:{1}: no boss box before stage {2} holds a chip that fits tower {3}, for the chips' "
                          "lesson",
                          stages.where, opens->second.line, stage, ItemId::kFirstTower);
    }

    // A new save's first tower has one star, which its lesson raises once.
    static constexpr int kFirstTowerStar = 1;
    // The cell that the tech board's lesson points at.
    static constexpr int kTechLessonCell = 4;

    void CheckRow(std::string_view stem, const Table& table, int id, const Table::Row& row) {
        // Cleared for each row, or a row without a scene would have its paths looked up in the
        // scene of the row before.
        m_Scene = nullptr;
        // The scene first, since paths and positions are those of the row's scene.
        for (const bool scenes : {true, false}) {
            for (const Reference& reference : kReferences) {
                // The first pass takes the columns whose shape is "s" and the second all others.
                // In t_mapBean, t_abname thus sets the scene before t_spaw_monster looks for its
                // paths in it.
                if (reference.table != stem || (reference.shape == "s") != scenes)
                    continue;
                if (reference.firstId != 0 && (id < reference.firstId || id > reference.lastId))
                    continue;
                // The same column can mean something else in other rows: t_eff_id is checked as a
                // box only where t_type is 4.
                if (!reference.onlyWhere.empty() && Trim(Cell(table, row, reference.onlyWhere)) != reference.equals)
                    continue;
                const auto column = std::ranges::find(table.columns, reference.column);
                if (column == table.columns.end())
                    throw Failure("{0}:2: there is no column {1}", table.where, reference.column);
                const size_t index = static_cast<size_t>(column - table.columns.begin());
                // Here the id itself is the reference and the cell's text is not read: row 120304
                // of t_piecesBean, divided by 100, must name item 1203. A row too short to reach
                // the column is left alone.
                if (index < row.cells.size() && reference.madeOf != 0)
                    CheckCell(table, row, reference, std::to_string(id / reference.madeOf));
                else if (index < row.cells.size())
                    CheckCell(table, row, reference, row.cells[index]);
            }
        }
    }

    static std::string_view Cell(const Table& table, const Table::Row& row, std::string_view name) {
        return table.Cell(row, name);
    }

    void CheckCell(const Table& table, const Table::Row& row, const Reference& reference, std::string_view cell) {
        // A blank cell names nothing, which is allowed in every column listed.
        if (Trim(cell).empty())
            return;
        for (const std::string_view record : Split(cell, '|')) {
            const std::vector<std::string_view> fields = Split(record, '+');
            for (size_t i = 0; i < fields.size(); ++i) {
                const bool repeats = reference.shape.ends_with('*');
                const size_t letters = reference.shape.size() - (repeats ? 1 : 0);
                // Fields beyond the shape are left unchecked, so for shape "r" a record "12+50"
                // needs reward 12 and the 50 is not looked at.
                if (i >= letters && !repeats)
                    break;
                // Past the last letter the index stays on it: with "o*" there is one letter, so
                // each of "1+4+7" is looked up as a build position.
                const KindName& kind = KindOf(reference.shape[std::min(i, letters - 1)]);
                if (kind.kind != Kind::None && !Exists(kind.kind, Trim(fields[i])))
                    throw Failure("{0}:{1}: {2}: there is no {3} {4}{5}", table.where, row.line, reference.column,
                                  kind.noun, Trim(fields[i]), Where(kind.kind));
            }
        }
    }

    // Names the scene only for the kinds that are looked up in it, since the number alone would
    // not say where it is lacking.
    std::string Where(Kind kind) const {
        return (kind == Kind::Path || kind == Kind::Position) && m_Scene ? Format(" in {0}", m_Scene->id) : "";
    }

    // "monsters/gloop.jpg" names the bundle "monsters/gloop".
    const BundleSource* Bundle(std::string_view path) const {
        // The suffix may be left out, as bundles are kept under their names without it.
        path = Trim(path);
        if (path.ends_with(".jpg"))
            path.remove_suffix(4);
        const auto bundle = m_Content.bundles.find(std::string(path));
        return bundle == m_Content.bundles.end() ? nullptr : &bundle->second;
    }

    // A table that is absent counts as one without the row, so a reference into it fails instead
    // of passing unseen.
    bool HasRow(std::string_view stem, int id) const { return TableOf(stem) && TableOf(stem)->Find(id); }

    // Not const, since looking up a scene also sets m_Scene for the rest of the row.
    bool Exists(Kind kind, std::string_view value) {
        // Bundles are named by text, so they must be answered before the value is parsed as a
        // number.
        if (kind == Kind::Bundle)
            return Bundle(value) != nullptr;
        const std::optional<int> id = ParseNumber<int>(value);
        if (!id)
            return false;
        // Nought names nothing.
        if (*id == 0 && kind != Kind::Path && kind != Kind::Position)
            return true;
        switch (kind) {
        case Kind::Text:
            return HasRow("t_languageBean", *id);
        case Kind::Item:
            return HasRow("t_itemBean", *id);
        case Kind::Reward:
            return HasRow("t_rewardBean", *id);
        case Kind::Box:
            return HasRow("t_boxBean", *id);
        case Kind::Bullet:
            return HasRow("t_bullet", *id);
        case Kind::Monster:
            return HasRow("t_monsterBean", *id);
        case Kind::Tower:
            return HasRow("t_towerBean", *id);
        case Kind::Sound:
            return HasRow("t_soundBean", *id);
        case Kind::Task:
            return HasRow("t_taskBean", *id);
        case Kind::Goods:
            return HasRow("t_shop", *id);
        case Kind::Stage:
            return HasRow("t_mapBean", *id);
        case Kind::Scene:
            return EnterScene(*id);
        case Kind::Path:
            // Passes when the row has no scene, as there is then nothing to look the number up in.
            // Otherwise the scene's tree is walked anew for each field.
            return !m_Scene || NumberedNames(m_Scene->root, "path_").contains(*id);
        case Kind::Position:
            return !m_Scene || NumberedNames(m_Scene->root, "area_").contains(*id);
        // The slow, the freeze and the damage over time of the battle's buffs.
        case Kind::Buff:
            return *id >= 1 && *id <= 3;
        case Kind::Number:
            return true;
        // Neither gets this far: CheckCell steps over None, and bundles are answered before the
        // number is parsed.
        case Kind::None:
        case Kind::Bundle:
            break;
        }
        return true;
    }

    // A scene is named by the setting that names its bundle.
    bool EnterScene(int setting) {
        const Table::Row* row = TableOf("t_globalBean") ? TableOf("t_globalBean")->Find(setting) : nullptr;
        // The setting's second cell holds the bundle's path. If any step fails the scene becomes
        // null, so none is left over from an earlier call.
        m_Scene = row && row->cells.size() > 1 ? Bundle(row->cells[1]) : nullptr;
        return m_Scene != nullptr;
    }

    // A window's template binds the window's own view, if any: `ui/shop_wnd` names `v_shop_wnd` first.
    static void CheckWindowView(std::string_view id, const Element& root) {
        if (!id.starts_with("ui/") || !id.ends_with("_wnd"))
            return;
        // Dropping the three characters of "ui/" leaves the name that the view is built from.
        const std::string view = Format("v_{0}", id.substr(3));
        // Looks at an element before its children and at these in order, so the first bridge is
        // the one that stands earliest in the template. Bridges after it are not compared.
        const auto first = [](const auto& self, const Element& element) -> const Element* {
            if (element.name == "ComponentBridge")
                return &element;
            for (const Element& child : element.children) {
                if (const Element* found = self(self, child))
                    return found;
            }
            return nullptr;
        };
        const Element* bridge = first(first, root);
        // Some windows find their few controls by name, and have no view.
        if (bridge && bridge->Get("view", "") != view)
            throw bridge->Error("the window's template binds {0} and not {1}", bridge->Get("view", ""), view);
    }

    // The texts that templates name.
    // The rows that components of templates name by their id.
    struct ComponentReference {
        // The name of the element in the template; elements of other names are passed over.
        std::string_view component;
        std::string_view attribute;
        std::string_view table;
        std::string_view noun;
    };
    // A further component that names rows needs only a line here. CheckTemplateRows unpacks the
    // fields by position, so their order in ComponentReference matters.
    static constexpr ComponentReference kComponentReferences[] = {
        {"ZUIText", "textId", "t_languageBean", "text"},
        {"BoomEff", "sound", "t_soundBean", "sound"},
    };

    void CheckTemplateRows(const Element& element) const {
        for (const auto& [component, attribute, table, noun] : kComponentReferences) {
            // Empty both for another component and for an absent attribute, and an empty value is
            // never an error.
            const std::string value = element.name == component ? element.Get(attribute, "") : "";
            const std::optional<int> id = ParseNumber<int>(value);
            // 0 stands for no row, as it does in the tables. A value that is not a whole number
            // fails just like one without a row.
            if (!value.empty() && (!id || (*id != 0 && !HasRow(table, *id))))
                throw element.Error("there is no {0} {1} in content/tables/{2}.csv", noun, value, table);
        }
        // What a template writes itself stands until the code fills it in, in English.
        if (const std::string* text = element.name == "ZUIText" ? element.Find("text") : nullptr) {
            // Language 1 is English, counted from 0 as in CheckTexts.
            if (const std::optional<char32_t> missing = MissingGlyph(*text, 1))
                throw element.Error("no font has \"{0}\" ({1})", EncodeUtf8(std::u32string(1, *missing)),
                                    CodePoint(*missing));
            if (const std::optional<std::string> other = OtherCountOrLevel(*text))
                throw element.Error("\"{0}\": {1}", *other, kCountsAndLevels);
        }
        for (const Element& child : element.children)
            CheckTemplateRows(child);
    }

    const Content& m_Content;
    const CookedContent& m_Cooked;
    // Filled by the constructor only. Entries of a std::map stay in place, so pointers to a table
    // hold for the checker's whole life.
    std::map<std::string, Table, std::less<>> m_Tables;
    // The scene of the row that CheckRow is at, or null when that row names none. It points into
    // m_Content and is not owned.
    const BundleSource* m_Scene = nullptr;
};

} // namespace

// Returning at all means that every check passed; there is no result to look at.
void CheckContent(const std::string& folder, const Content& content, const CookedContent& cooked) {
    Checker(folder, content, cooked).Run();
}

// For ids that come from somewhere other than a table. `namedBy` says where and opens the message,
// so the reader knows which side to look at. It reads the table straight from the folder, so the
// registry need not list it.
void CheckIds(const std::string& folder, std::string_view stem, std::span<const int> ids, std::string_view namedBy) {
    const Table table = ReadTable(folder, stem);
    for (const int id : ids) {
        if (!table.Find(id))
            throw Failure("{0}: there is no row {1} in {2}", namedBy, id, table.where);
    }
}

} // namespace spire
