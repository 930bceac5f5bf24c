/*
 * Loads a registry table and the tables it names into one shared map from file name to rows, and
 * answers lookups from that map. Init drives the loading through LoadCSV and Csv::ReadRows; a
 * Failure thrown anywhere below it comes back as its Status. Until Init has run, lookups find no
 * table. The row pointers handed out point into the map, so they must not be kept past Destroy.
 */
#include "config/store/DataManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveManager.h"

#include <map>

namespace spire {
namespace {

constexpr std::string_view kRegistry = "t_tableBean";

struct Store : Singleton<Store> {
    // By file name.
    std::map<std::string, TableRows, std::less<>> m_AllDatas;
    // The stems that the registry names, in its order, itself left out.
    std::vector<std::string> m_Tables;
};

std::string FileName(std::string_view stem) {
    return std::string(stem) + ".csv";
}

const TableRows* FindTable(std::string_view fileName) {
    const auto& tables = Store::GetInstance().m_AllDatas;
    const auto table = tables.find(fileName);
    return table == tables.end() ? nullptr : &table->second;
}

void AddTable(std::string_view stem, TableRows rows) {
    // The map refuses a second entry under the same file name, so a stem listed twice fails the
    // load instead of being dropped unnoticed.
    if (!Store::GetInstance().m_AllDatas.emplace(FileName(stem), std::move(rows)).second)
        throw Failure("{0}: {1} is named twice", FileName(kRegistry), stem);
}

std::string PatchFolder() {
    if (MonoTool::IsEditor())
        return MonoTool::GetDevelopTablePath();
    // The pieces are joined without a separator, so a persistent path has to end in one. An empty
    // path stays empty.
    const std::string& folder = MonoTool::GetPersistentPath();
    return folder.empty() ? folder : folder + "codeconfig/config/";
}

std::vector<std::string> NamedStems(const TableRows& registry) {
    std::vector<std::string> stems;
    for (const auto& [id, cells] : registry) {
        // The first cell is the id's own text, so the stem is the second, and a row needs at least
        // two cells.
        if (cells.size() < 2)
            throw Failure("{0}: id {1} names no table", FileName(kRegistry), id);
        // The registry may list itself. Init has stored it by then, and adding it again would fail
        // as a duplicate.
        if (cells[1] != kRegistry)
            stems.push_back(cells[1]);
    }
    return stems;
}

TableRows Load(std::string_view stem) {
    TableRows rows;
    DataManager::LoadCSV(stem, rows);
    return rows;
}

} // namespace

Status DataManager::Init() {
    try {
        TableRows registry = Load(kRegistry);
        // The stems are copied out before the registry is moved into the store. The loop then
        // reads the stored list itself.
        const std::vector<std::string>& stems = Store::GetInstance().m_Tables = NamedStems(registry);
        AddTable(kRegistry, std::move(registry));
        for (const std::string& stem : stems)
            AddTable(stem, Load(stem));
        return {};
    } catch (const Failure& cause) {
        const Failure failure("读取数据表错误：{0}", cause.what());
        Log::Error(failure.what());
        return failure;
    }
}

void DataManager::Destroy() {
    Store::GetInstance().m_AllDatas.clear();
}

void DataManager::LoadCSV(std::string_view csv, TableRows& table) {
    const std::string path = PatchFolder() + FileName(csv);
    const std::string builtIn = "config/" + FileName(csv);
    // Asked once, so that the error below names the same file that was chosen for reading.
    const bool patched = Files::Exists(path);
    try {
        Csv::ReadRows(*(patched ? Files::Read(path) : Resources::ReadText(builtIn)), path, table);
    } catch (const Failure& failure) {
        throw Failure("{0}: {1}", patched ? path : builtIn, failure.what());
    }
}

const std::vector<std::string>& DataManager::Tables() {
    return Store::GetInstance().m_Tables;
}

const TableCells* DataManager::BeginRead(std::string_view csv, int key) {
    const TableRows* rows = FindTable(csv);
    return rows && rows->contains(key) ? &rows->at(key) : nullptr;
}

void DataManager::GetKeys(std::string_view table, std::vector<int>& keys) {
    // An unknown table leaves the caller's list as it was.
    if (const TableRows* rows = FindTable(FileName(table))) {
        for (const auto& row : *rows)
            keys.push_back(row.first);
    }
}

void DataManager::Halt(const Failure& failure) {
    Log::Error(failure.what());
    SaveManager::GetInstance().Stop();
    Application::Fail(failure.what());
    // The throw keeps the promise of noreturn even when Fail comes back.
    throw failure;
}

} // namespace spire
