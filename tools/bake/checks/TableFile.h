// A table of content/tables as the checks read it: by line, so that a fault names where it stands.
#pragma once

#include "config/store/Csv.h"

#include <map>
#include <string>
#include <vector>

namespace spire {

// One table as written: its column names, and each row with the line that it stands on.
struct Table {
    struct Row {
        int line;
        TableCells cells;
    };

    std::string where;
    std::vector<std::string> columns;
    std::map<int, Row> rows;

    const Row* Find(int id) const {
        const auto row = rows.find(id);
        return row == rows.end() ? nullptr : &row->second;
    }
    // The cell of a column; empty past the row's end. Throws a `Failure` for a column that the table lacks.
    std::string_view Cell(const Row& row, std::string_view column) const;
};

// Four header lines, then a row a line up to the first empty one, as the game reads them. `folder` holds "tables".
// Throws a `Failure` for a table that cannot be read or that holds an id twice.
Table ReadTable(const std::string& folder, std::string_view stem);

} // namespace spire
