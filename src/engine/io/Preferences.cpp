/*
 * Keeps all preferences as one JSON object in memory, loaded when the Store is constructed and
 * written back whole at each change. The getters look a key up in it and fall back when the
 * value's kind or range does not fit. The setters and DeleteKey all end in Store::Set. The path is
 * built once, from the data folder, so that folder must be set before the first call.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/platform/Application.h"

namespace spire {
namespace {

class Store : public Singleton<Store> {
public:
    Store() {
        if (Files::DropUnfinished(m_Path))
            Log::Warning("{0}: a write cut short by the last run is dropped", m_Path);
        if (!Files::Exists(m_Path))
            return;
        try {
            Load();
        } catch (const Failure& failure) {
            // The damaged file is moved away so that the next Save cannot overwrite it. If the
            // move fails, changes live in memory only.
            const Result<std::string> aside = Files::SetAside(m_Path);
            Log::Error("{0}: {1}; {2}", m_Path, failure.what(), aside ? "kept as " + *aside : aside.Error());
            m_CanWrite = static_cast<bool>(aside);
        }
    }

    const Json& Get(std::string_view key) const { return m_Values[key]; }

    // Null takes the key out.
    void Set(std::string_view key, Json value) {
        // An absent key reads as null, so deleting one returns here and writes nothing.
        if (Get(key) == value)
            return;
        // The dereference holds because m_Values is an object from the start, and Load replaces it
        // only with another object.
        Json::Members members = *m_Values.AsRecord();
        // Removing before adding keeps each key single; a changed key moves to the end.
        std::erase_if(members, [&](const Json::Member& member) { return member.key == key; });
        if (!value.IsNull())
            members.push_back({std::string(key), std::move(value)});
        m_Values = Json::Record(std::move(members));
        Save();
    }

private:
    void Load() {
        Json values = *Json::Parse(*Files::Read(m_Path));
        if (!values.AsRecord())
            throw Failure("expected an object");
        m_Values = std::move(values);
    }

    void Save() const {
        if (!m_CanWrite)
            return;
        if (const Status saved = Files::Replace(m_Path, m_Values.ToText()); !saved)
            Log::Error(saved.Error());
    }

    std::string m_Path = Files::Join(Application::DataFolder(), Preferences::kFileName);
    Json m_Values = Json::Record({});
    // Not while a file that could be neither read nor moved is in the way.
    bool m_CanWrite = true;
};

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return !Store::GetInstance().Get(key).IsNull();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int64_t* value = Store::GetInstance().Get(key).AsInteger();
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Store::GetInstance().Get(key).AsString();
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store::GetInstance().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store::GetInstance().Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Store::GetInstance().Set(key, {});
}

} // namespace spire
