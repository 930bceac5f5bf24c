/*
 * Loads the save, holds the one in play and writes it back as a whole file. Timed and requested
 * writes both pass through `SaveDataManual`, which does nothing before `Start` or without a save,
 * waits while a `Together` lives, and first gets an unreadable file out of the way. The path must
 * be set before loading or writing.
 */
#include "framework/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/save/SaveFile.h"
#include "framework/save/Save_AppVersion.h"

#include <algorithm>
#include <utility>

namespace spire {
namespace {

void LogFailure(const Status& status) {
    if (!status)
        Log::Error(status.Error());
}

bool HoldsNull(const Json& record, std::string_view key) {
    // Key and value are compared together, so a key that is absent does not count as null.
    return std::ranges::count(*record.AsRecord(), Json::Member{std::string(key), nullptr}) > 0;
}

} // namespace

save_all& SaveManager::Current() {
    const std::shared_ptr<save_all>& save = GetInstance().m_SaveData;
    if (!save)
        throw Failure("there is no save before the game has been entered");
    return *save;
}

void SaveManager::SetSavePath(const std::string& path) {
    Log::Info(path);
    m_SavePath = path;
    LogFailure(Files::MakeFolders(Files::FolderOf(path)));
}

void SaveManager::SaveData() {
    if (Time::Real() - m_LastSaveTime > m_SaveInterval)
        SaveDataManual();
}

void SaveManager::SaveDataManual() {
    if (!m_Start || !m_SaveData)
        return;
    if (m_Holds > 0) {
        // However many writes are asked for during a hold, they leave just this one flag. A
        // request made while stopped has already returned above and is not remembered.
        m_HeldWrite = true;
        return;
    }
    // Taken before the attempt, so after a failed write the timed saving waits a full interval and
    // does not try again every frame.
    m_LastSaveTime = Time::Real();
    if (ClearTheWay())
        SavePackets(*m_SaveData, m_SavePath);
    Preferences::SetString(Save_AppVersion::kPreferenceKey, Save_AppVersion::m_BuildVersion);
}

SaveManager::Together::~Together() {
    SaveManager& saves = GetInstance();
    // The flag is read and cleared only when the last hold ends; an inner `Together` leaves it for
    // the outer one.
    if (--saves.m_Holds == 0 && std::exchange(saves.m_HeldWrite, false))
        saves.SaveDataManual();
}

std::shared_ptr<save_all> SaveManager::LoadSaveData() {
    m_LastLoad = {};
    // Leftovers of an unfinished write are dealt with before the file is looked for and read.
    if (Files::DropUnfinished(m_SavePath))
        Log::Warning("{0}: a write cut short by the last run is dropped; the save is the one before it", m_SavePath);
    const bool exists = Files::Exists(m_SavePath);
    std::shared_ptr<save_all> save = exists ? OpenPackets(m_SavePath) : nullptr;
    // The flag must be set before `ClearTheWay`, which acts on it. If moving the file fails, the
    // flag stays and the next write tries again.
    m_LastLoad.unreadable = m_UnreadableFileInTheWay = exists && !save;
    ClearTheWay();
    return save;
}

std::shared_ptr<save_all> SaveManager::OpenPackets(const std::string& fileName) {
    LogFailure(Files::MakeFolders(Files::FolderOf(fileName)));
    try {
        const Json json = *SaveFile::Decode(*Files::Read(fileName));
        // Assigned only after reading, decoding and converting have succeeded, so a failure thrown
        // on the way leaves the earlier save in play.
        m_SaveData = std::make_shared<save_all>(*FromJson<save_all>(json));
        // Asked of the JSON because `m_SignData` is a plain record in `save_all` and cannot itself
        // be null.
        m_LastLoad.signDataWasNull = HoldsNull(json, "m_SignData");
        return m_SaveData;
    } catch (const Failure& failure) {
        Log::Error("{0}: {1}", fileName, failure.what());
        return nullptr;
    }
}

void SaveManager::SavePackets(const save_all& data, const std::string& fileName) {
    LogFailure(Files::Replace(fileName, SaveFile::Encode(data)));
}

// An unreadable file may still be rescued by hand, so nothing is written until it has been moved to safety.
bool SaveManager::ClearTheWay() {
    if (m_UnreadableFileInTheWay && Files::Exists(m_SavePath)) {
        if (const Result<std::string> aside = Files::SetAside(m_SavePath); !aside) {
            Log::Error(aside.Error());
            return false;
        }
    }
    m_UnreadableFileInTheWay = false;
    return true;
}

} // namespace spire
