/*
 * Holds the update screen's texts by key, filled from one table and looked up by language number.
 * `Init` has to run before the lookups; until then, and after `UnInit`, each lookup gives back its
 * key, which is itself readable Chinese.
 */
#include "assets/update/UpdateLanguage.h"

#include "assets/update/PatchCommon.h"
#include "config/store/Csv.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/platform/MonoTool.h"

namespace spire {
namespace {

constexpr int kHeaderLines = 4;

} // namespace

void UpdateLanguage::Init() {
    const std::string patched = MonoTool::GetPersistentPath() + std::string(PatchFiles::kUpdateTexts) + ".bytes";
    // The patched table is used alone: if it exists but cannot be read, the built-in one is not
    // tried and the keys serve as texts.
    if (Files::Exists(patched)) {
        const Result<std::string> text = Files::Read(patched);
        if (text)
            AddRows(*text);
        else
            Log::Warning(text.Error());
        return;
    }
    const Result<std::string> text = Resources::ReadText(PatchFiles::kUpdateTexts);
    if (text)
        AddRows(*text);
    else
        Log::Warning(text.Error());
}

void UpdateLanguage::AddRows(std::string_view text) {
    const std::string lines = ReplaceAll(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text, "\r", "");
    int number = 0;
    for (const std::string_view line : Split(lines, '\n')) {
        // The count goes up for empty lines as well, so an empty header line still counts as one
        // of the four.
        if (number++ < kHeaderLines || line.empty())
            continue;
        TableCells cells = Csv::SplitLine(line);
        if (cells.size() >= 3 && !m_ChTexts.contains(cells[0]))
            m_ChTexts.emplace(cells[0], LanCol{std::move(cells[1]), std::move(cells[2])});
    }
}

std::string UpdateLanguage::get_text(std::string_view id, int ver) const {
    const auto row = m_ChTexts.find(std::string(id));
    if (row == m_ChTexts.end())
        return std::string(id);
    return ver == 0 ? row->second.Ch : row->second.En;
}

std::string UpdateLanguage::get_text(std::string_view id, int ver, std::span<const std::string> param) const {
    return FormatList(get_text(id, ver), param);
}

int UpdateLanguage::LanguageNumber() const {
    // Without the row, `get_text` returns the key itself, which is no number, so the result is 0.
    return ParseNumber<int32_t>(get_text(kLanguageKey, 0)).value_or(0);
}

} // namespace spire
