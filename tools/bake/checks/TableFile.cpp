/*
 * Reads a content table into rows keyed by id and looks up their cells by column name. ReadTable
 * takes the names from the second line and keeps each row's line number, counted from 1, so that a
 * fault can point into the file. Cell finds a name's position among the columns and takes the same
 * position in the row.
 */
#include "bake/checks/TableFile.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace spire {

std::string_view Table::Cell(const Row& row, std::string_view column) const {
    const auto found = std::ranges::find(columns, column);
    if (found == columns.end())
        throw Failure("{0}:2: there is no column {1}", where, column);
    const size_t index = static_cast<size_t>(found - columns.begin());
    // A row may be shorter than the header: with three cells, the fourth column reads as empty.
    return index < row.cells.size() ? std::string_view(row.cells[index]) : std::string_view();
}

Table ReadTable(const std::string& folder, std::string_view stem) {
    Table table;
    table.where = Format("content/tables/{0}.csv", stem);
    const auto text = Files::Read(Files::Join(folder, Format("tables/{0}.csv", stem)));
    if (!text)
        throw Failure("{0}: {1}", table.where, text.Error());
    const std::vector<std::string_view> lines = Split(*text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].ends_with('\r') ? lines[i].substr(0, lines[i].size() - 1) : lines[i];
        if (i == 1) {
            table.columns = Csv::SplitLine(line);
        } else if (i >= 4) {
            // The text after a closing line break counts as an empty line too, and ends the table
            // here.
            if (line.empty())
                break;
            TableCells cells = Csv::SplitLine(line);
            // An id that is no number becomes 0, so a second such row fails as a duplicate.
            const int id = ParseNumber<int>(cells.at(0)).value_or(0);
            // A second row of an id, as a merge of two branches may leave, would hide one of the two from the game.
            if (const Table::Row* first = table.Find(id))
                throw Failure("{0}:{1}: row {2} stands on line {3} already", table.where, i + 1, id, first->line);
            table.rows[id] = {static_cast<int>(i + 1), std::move(cells)};
        }
    }
    return table;
}

} // namespace spire
