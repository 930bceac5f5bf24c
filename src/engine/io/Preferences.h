// Small integers and texts that last from one run to the next, such as the player's settings.
#pragma once

#include <string>
#include <string_view>

namespace spire {

// Every change is on disk when its call returns. A damaged file is reported, set aside and replaced by an empty
// store. A key that holds the other kind of value reads as the fallback.
class Preferences {
public:
    // In the data folder.
    static constexpr std::string_view kFileName = "preferences.json";

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
};

} // namespace spire
