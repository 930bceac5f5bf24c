// The text form of a table: four header lines, then a row a line, up to the first empty line.
#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace spire {

// All the cells of a row, its id's own text included.
using TableCells = std::vector<std::string>;
// By id, in file order.
using TableRows = OrderedMap<int, TableCells>;

namespace Csv {

// A doubled quote is one quote, and quotes around a whole cell are dropped, so such a cell may hold commas. A cell
// whose quotes never close is lost with the rest of the line. Nothing is trimmed.
TableCells SplitLine(std::string_view line);

// An id that is no integer is logged with `path` and read as 0. Throws, naming the line, on a repeated id and on a
// line without cells.
void ReadRows(std::string_view text, std::string_view path, TableRows& rows);

} // namespace Csv
} // namespace spire
