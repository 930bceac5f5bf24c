// The row class of a table: typed rows by id, each built on first request and kept for the run.
#pragma once

#include "config/store/BeanBase.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <unordered_map>

namespace spire {

// A cell on its way into a column of either type.
struct BeanCell {
    const std::string& text;

    operator int() const { return BeanBase::ReadInt(text); }
    operator std::string() const { return BeanBase::ReadString(text); }
};

// The most cells that `Columns` can be made of.
template <class Columns, class... Cells>
constexpr size_t CountColumns() {
    if constexpr (requires(Cells... cells, BeanCell next) { Columns{cells..., next}; })
        return CountColumns<Columns, Cells..., BeanCell>();
    else
        return sizeof...(Cells);
}

// `Columns` is a plain struct with the table's stem as `kStem` and a field per column, in file order, each an int
// or a string and the first `t_id`. `Base` tells a row class from its twin.
template <class Columns, class Base = BeanBase>
class Bean final : public Base, public Columns {
public:
    static constexpr size_t kColumnCount = CountColumns<Columns>();
    static inline const std::string m_FileName = std::string(Columns::kStem) + ".csv";

    explicit Bean(Columns columns) : Columns(std::move(columns)) {}

    int GetId() const override { return this->t_id; }

    // Null, after one warning, when there is no such row. A row with too few cells halts the game.
    static const Bean* GetConfig(int key) {
        auto& rows = Cache::GetInstance().m_Dic;
        auto row = rows.find(key);
        if (row == rows.end())
            row = rows.emplace(key, GetConfigImp(key)).first;
        return row->second.get();
    }

    // For a row that must exist: halts the game, naming the table and the id, when it does not.
    static const Bean& Require(int key) {
        const Bean* row = GetConfig(key);
        if (!row)
            DataManager::Halt({"{0}: there is no row with the id {1}", m_FileName, key});
        return *row;
    }

    // Every id, in file order.
    static const std::vector<int>& GetKeys() { return Base::GetKeys(Columns::kStem, Cache::GetInstance().m_Keys); }
    // 0 until `GetKeys` has been called.
    static int Count() { return static_cast<int>(Cache::GetInstance().m_Keys.size()); }

    // The id nearest to `key` that has a row, the lower of two equally near. `key` itself for an empty table.
    static int NearestKey(int key) {
        const auto distance = [key](int id) { return std::pair(std::abs(int64_t{id} - key), id); };
        return GetKeys().empty() ? key : std::ranges::min(GetKeys(), {}, distance);
    }

private:
    struct Cache : Singleton<Cache> {
        std::vector<int> m_Keys;
        std::unordered_map<int, std::unique_ptr<const Bean>> m_Dic;
    };

    static std::unique_ptr<const Bean> GetConfigImp(int key) {
        const TableCells* cells = Base::BeginRead(m_FileName, key);
        if (!cells) {
            Log::Warning("没有找到配置表，配置表是：{0}{1} Id:{2}", Columns::kStem, Base::kClassSuffix, key);
            return nullptr;
        }
        if (cells->size() < kColumnCount)
            DataManager::Halt({"{0}: id {1}: {2} cells for {3} columns", m_FileName, key, cells->size(), kColumnCount});
        return std::make_unique<Bean>(ReadColumns(*cells, std::make_index_sequence<kColumnCount>()));
    }

    template <size_t... Index>
    static Columns ReadColumns(const TableCells& cells, std::index_sequence<Index...>) {
        return {BeanCell{cells[Index]}...};
    }

    std::string_view TableName() const override { return m_FileName; }
};

template <class Columns>
using BeanHF = Bean<Columns, BeanBaseHF>;

} // namespace spire
