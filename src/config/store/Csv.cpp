/*
 * Turns the text of a table into rows of cells, keyed by the number in the first cell. ReadRows
 * skips the header and passes one line at a time to SplitLine, so a quoted cell may hold commas
 * but no line break. The first empty line ends the table.
 */
#include "config/store/Csv.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace spire::Csv {
namespace {

constexpr int kHeaderLines = 4;
constexpr std::string_view kTwoQuotes = "\"\"";

// Takes the first line off `text`. Lines end with LF, CR or CR LF.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    return line;
}

std::string Unquoted(const std::string& cell) {
    return cell.starts_with('"') && cell.ends_with('"') ? cell.substr(1, cell.size() - 2) : cell;
}

} // namespace

TableCells SplitLine(std::string_view line) {
    TableCells cells;
    std::string cell;
    // A piece with an open quote is joined to the next: 7,"a,b" splits into three pieces but gives
    // the two cells 7 and a,b.
    for (const std::string_view piece : Split(line, ',')) {
        // Collapsed to one quote, an empty quoted cell would count as open and swallow its
        // neighbour.
        const bool isEmptyQuotedCell = cell.empty() && piece == kTwoQuotes;
        if (!isEmptyQuotedCell)
            cell += ReplaceAll(piece, kTwoQuotes, "\"");
        if (std::ranges::count(cell, '"') % 2 == 0)
            cells.push_back(Unquoted(std::exchange(cell, {})));
        else
            cell += ',';
    }
    return cells;
}

void ReadRows(std::string_view text, std::string_view path, TableRows& rows) {
    for (int i = 0; i < kHeaderLines; ++i)
        TakeLine(text);
    for (int number = kHeaderLines + 1;; ++number) {
        const std::string_view line = TakeLine(text);
        if (line.empty())
            return;
        TableCells cells = SplitLine(line);
        if (cells.empty())
            throw Failure("line {0} has a quote that never closes", number);
        const std::optional<int> id = ParseNumber<int>(cells[0]);
        // Such a row is kept under 0, so a second one fails as a repeated id.
        if (!id)
            Log::Error("读表错误{0} line {1}", path, number);
        if (!rows.emplace(id.value_or(0), std::move(cells)).second)
            throw Failure("line {0} repeats the id {1}", number, id.value_or(0));
    }
}

} // namespace spire::Csv
