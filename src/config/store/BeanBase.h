// What the rows of all tables share: reading cells, and the lists inside cells.
#pragma once

#include "config/store/DataManager.h"
#include "engine/core/Strings.h"

namespace spire {

class BeanBase {
public:
    static constexpr std::string_view kClassSuffix = "";
    static constexpr char kRecordSeparator = '|';
    static constexpr char kFieldSeparator = '+';

    virtual ~BeanBase() = default;

    virtual int GetId() const { return -1; }

    // 0 for a text that is no such integer.
    static int ReadInt(std::string_view data) { return ParseNumber<int>(data).value_or(0); }
    static int64_t ReadLong(std::string_view data) { return ParseNumber<int64_t>(data).value_or(0); }
    static std::string ReadString(std::string_view data) { return std::string(data); }

    static const TableCells* BeginRead(std::string_view csv, int key) { return DataManager::BeginRead(csv, key); }
    // Fills `keys` only when it is empty.
    static const std::vector<int>& GetKeys(std::string_view bean, std::vector<int>& keys);

    // Strict readers of this row's texts: a field that is no number halts the game, naming the table and the row.
    // An empty text is an empty list.
    template <class Number = int>
    Number Parse(std::string_view field) const {
        const std::optional<Number> number = ParseNumber<Number>(field);
        if (!number)
            Reject(Format("\"{0}\" is not a number", field));
        return *number;
    }
    // "3+5+8", or "3|5|8" with the record separator.
    std::vector<int> ParseInts(std::string_view cell, char separator = kFieldSeparator) const;
    // "9002+50|9003+10", each record with at least `minFields` fields.
    std::vector<std::vector<int>> ParseRecords(std::string_view cell, size_t minFields) const;

    // Halts the game because this row is unusable.
    [[noreturn]] void Reject(std::string_view why) const;

protected:
    virtual std::string_view TableName() const { return ""; }
};

// The base of the twins, which read the same files into caches of their own.
class BeanBaseHF : public BeanBase {
public:
    static constexpr std::string_view kClassSuffix = "HF";
};

} // namespace spire
