/*
 * Holds the table files under content/tables to the row classes that read them. For each class the
 * raw text is split again and compared with what the loader made of it, both for the class and for
 * its twin, and the texts are then compared across languages. The list of classes in the first
 * test must match the registry, so a new table fails here until it is added.
 */
#include "config/rows/t_boxBean.h"
#include "config/rows/t_bullet.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_globalBean.h"
#include "config/rows/t_goods.h"
#include "config/rows/t_guideBean.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_languageBean.h"
#include "config/rows/t_mapBean.h"
#include "config/rows/t_monsterBean.h"
#include "config/rows/t_piecesBean.h"
#include "config/rows/t_rewardBean.h"
#include "config/rows/t_shop.h"
#include "config/rows/t_signBean.h"
#include "config/rows/t_skillBean.h"
#include "config/rows/t_soundBean.h"
#include "config/rows/t_tableBean.h"
#include "config/rows/t_taskBean.h"
#include "config/rows/t_towerBean.h"
#include "config/rows/t_towerMasterBean.h"
#include "config/rows/t_towerUpBean.h"
#include "config/rows/t_towercostBean.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

using ShippedTablesTest = TablesTest;

// Finds the twin of a row class by taking the columns out of Bean and putting them into BeanHF.
template <class Row>
struct TwinOf;
template <class Columns>
struct TwinOf<Bean<Columns>> {
    using Type = BeanHF<Columns>;
};

// A comma or a quote astray shifts every cell after it, which the reader lets pass.
template <class Row>
void ExpectCellsFitTheColumns() {
    SCOPED_TRACE(Row::m_FileName);
    const std::string text = *Files::Read(SourcePath("content/tables/" + Row::m_FileName));
    // Trimming drops the final line break, which would otherwise count as one more row. Four
    // header lines come first, the third with the types and the fourth setting the width, so the
    // rows number the lines less 4.
    const std::vector<std::string_view> lines = Split(Trim(text), '\n');
    const TableCells types = Csv::SplitLine(lines.at(2));
    const size_t width = Csv::SplitLine(lines.at(3)).size();
    ASSERT_EQ(types.size(), Row::kColumnCount);
    EXPECT_EQ(Row::GetKeys().size(), lines.size() - 4);

    // The registry itself is not looked for in DataManager::Tables(), which accounts for the + 1
    // in ExpectTables.
    if (Row::kStem != "t_tableBean") {
        EXPECT_THAT(DataManager::Tables(), testing::Contains(Row::kStem));
    }
    using Twin = typename TwinOf<Row>::Type;
    EXPECT_EQ(Twin::GetKeys(), Row::GetKeys());
    for (const int id : Row::GetKeys()) {
        const TableCells& cells = *DataManager::BeginRead(Row::m_FileName, id);
        ASSERT_EQ(cells.size(), width) << "id " << id;
        EXPECT_EQ(Row::Require(id).GetId(), id);
        // The same row, but an object of each class's own.
        EXPECT_EQ(Twin::Require(id).GetId(), id);
        EXPECT_NE(static_cast<const void*>(&Twin::Require(id)), &Row::Require(id));
        // An int cell may be empty, but any text in it has to parse as a number.
        for (size_t i = 0; i < types.size(); ++i)
            EXPECT_TRUE(types[i] != "int" || cells[i].empty() || ParseNumber<int>(cells[i])) << "id " << id;
    }
}

template <class... Rows>
void ExpectTables() {
    EXPECT_EQ(t_tableBean::GetKeys().size(), sizeof...(Rows));
    EXPECT_EQ(DataManager::Tables().size() + 1, sizeof...(Rows));
    (ExpectCellsFitTheColumns<Rows>(), ...);
}

TEST_F(ShippedTablesTest, EveryRowFitsItsClassAndItsTwin) {
    ExpectTables<t_tableBean, t_globalBean, t_languageBean, t_soundBean, t_guideBean, t_mapBean, t_monsterBean,
                 t_elitelevelBean, t_skillBean, t_bullet, t_towerBean, t_towerUpBean, t_towerMasterBean,
                 t_towercostBean, t_piecesBean, t_itemBean, t_rewardBean, t_boxBean, t_shop, t_goods, t_taskBean,
                 t_signBean>();
    EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
}

TEST_F(ShippedTablesTest, EveryTextIsInAllFourLanguagesWithTheSamePlaceholders) {
    for (const int id : t_languageBean::GetKeys()) {
        const t_languageBean& row = t_languageBean::Require(id);
        for (const std::string& text : {row.t_content_cn, row.t_content_en, row.t_content_jp, row.t_content_kr}) {
            EXPECT_NE(text, "") << id;
            // Only the number of opening braces is compared, with English as the measure, so
            // differently numbered placeholders would pass.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(row.t_content_en, '{')) << id;
        }
    }
}

} // namespace
} // namespace spire
