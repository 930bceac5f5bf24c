/*
 * Reads lists out of a row's cells and fetches a table's ids. ParseRecords cuts a cell into
 * records and passes each to ParseInts, so a bad field or a short record ends in Reject, which
 * halts the game.
 */
#include "config/store/BeanBase.h"

namespace spire {
namespace {

std::vector<std::string_view> Entries(std::string_view cell, char separator) {
    return cell.empty() ? std::vector<std::string_view>() : Split(cell, separator);
}

} // namespace

const std::vector<int>& BeanBase::GetKeys(std::string_view bean, std::vector<int>& keys) {
    // While a table yields no ids, each call asks DataManager again.
    if (keys.empty())
        DataManager::GetKeys(bean, keys);
    return keys;
}

std::vector<int> BeanBase::ParseInts(std::string_view cell, char separator) const {
    std::vector<int> numbers;
    for (const std::string_view field : Entries(cell, separator))
        numbers.push_back(Parse(field));
    return numbers;
}

std::vector<std::vector<int>> BeanBase::ParseRecords(std::string_view cell, size_t minFields) const {
    std::vector<std::vector<int>> records;
    for (const std::string_view record : Entries(cell, kRecordSeparator)) {
        // With minFields 2, "9002+50|9003" halts at the second record, which has one field.
        if (records.emplace_back(ParseInts(record)).size() < minFields)
            Reject(Format("\"{0}\" has fewer than {1} fields", record, minFields));
    }
    return records;
}

void BeanBase::Reject(std::string_view why) const {
    DataManager::Halt({"{0}: id {1}: {2}", TableName(), GetId(), why});
}

} // namespace spire
