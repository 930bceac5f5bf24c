// The store of every table's raw cells. Game code reads them through the row classes.
#pragma once

#include "config/store/Csv.h"
#include "engine/core/Result.h"

namespace spire {

class DataManager {
public:
    // Reads the registry and then each table that it names. The first failure is logged and returned; the tables
    // before it stay, and the rest are absent.
    static Status Init();
    static void Destroy();

    // Reads the table with the stem `csv`: its patched copy if there is one, or else the built-in one. Throws.
    static void LoadCSV(std::string_view csv, TableRows& table);
    // The stems that the registry names, in its order.
    static const std::vector<std::string>& Tables();
    static TableCells GetStrings(std::string_view line) { return Csv::SplitLine(line); }

    // By file name, ".csv" included. Null when there is no such table or row.
    static const TableCells* BeginRead(std::string_view csv, int key);
    // By stem. Appends the table's ids in file order.
    static void GetKeys(std::string_view table, std::vector<int>& keys);

    // For data that the game cannot go on without: turns saving off, so that nothing half done reaches the save,
    // and ends the run with the message and a non-zero exit. Throws the failure to get out of the frame.
    [[noreturn]] static void Halt(const Failure& failure);
};

} // namespace spire
