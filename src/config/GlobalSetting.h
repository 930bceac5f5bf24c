// The game-wide settings by name. Their values are rows of the global table.
#pragma once

#include "config/rows/t_globalBean.h"

namespace spire {

class GlobalSetting {
public:
    constexpr explicit GlobalSetting(int id) : m_Id(id) {}

    constexpr int Id() const { return m_Id; }
    // A setting without a row halts the game.
    const t_globalBean& Row() const { return t_globalBean::Require(m_Id); }
    // For a setting that an older table may lack.
    const t_globalBean* FindRow() const { return t_globalBean::GetConfig(m_Id); }
    int Int() const { return Row().t_int; }
    const std::string& Text() const { return Row().t_string; }

private:
    int m_Id;
};

namespace Global {

// A new save and a new day.
inline constexpr GlobalSetting kStartingGold{1};
inline constexpr GlobalSetting kDailyTaskCount{22};
inline constexpr GlobalSetting kEliteAttempts{35};
inline constexpr GlobalSetting kShopRefreshSeconds{30};

// The battle.
inline constexpr GlobalSetting kBuffEffects{18}; // bundles by buff type from 1, joined by "|"
inline constexpr GlobalSetting kDoubleSpeedSeconds{19};
inline constexpr GlobalSetting kDoubleMoneySeconds{20};
inline constexpr GlobalSetting kAutoMergeSeconds{21};
inline constexpr GlobalSetting kBoosterCooldownSeconds{23};
inline constexpr GlobalSetting kBaseIdleAreas{31};
inline constexpr GlobalSetting kHurtColors{39};         // by attack type, joined by "+"; entry 4 is a critical hit
inline constexpr GlobalSetting kStageRanges{43};        // records of first + last stage
inline constexpr GlobalSetting kSpecialTowerChance{49}; // ten-thousandths

// Growth.
inline constexpr GlobalSetting kFullSpeedBar{24}; // tenths of an attack a second
inline constexpr GlobalSetting kFullRangeBar{25}; // thousandths
inline constexpr std::array kChipSlotStars{GlobalSetting(26), GlobalSetting(27), GlobalSetting(28), GlobalSetting(29)};
inline constexpr GlobalSetting kMaxBuildLevel{34};
inline constexpr GlobalSetting kTechCellStages{38}; // the stage to pass for each cell, joined by "+"

// Offline income.
inline constexpr GlobalSetting kOfflineFactor{40};
inline constexpr GlobalSetting kOfflineCap{41};
inline constexpr GlobalSetting kOfflineMinSeconds{42};

// Services. Addresses have no "/" at the end.
inline constexpr GlobalSetting kWebServer{37};
inline constexpr GlobalSetting kBackgroundDownloadStage{44};
inline constexpr GlobalSetting kLanguage{45}; // 0 Chinese, 2 Japanese, 3 Korean, any other English
inline constexpr GlobalSetting kAllowedCountries{46};
inline constexpr GlobalSetting kAllowedCities{47};
inline constexpr GlobalSetting kRestrictionState{48};
inline constexpr GlobalSetting kRestrictionHost{50};
inline constexpr GlobalSetting kGeolocationHost{51}; // may be absent

} // namespace Global
} // namespace spire
