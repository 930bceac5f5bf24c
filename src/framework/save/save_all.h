// Everything that is kept of a player. Field names are the keys of the save file, so they must never change.
//
// Entries of lists and maps are shared, since windows hold on to them while the containers change; none is null.
// Time stamps are seconds since 1970, UTC.
#pragma once

#include "engine/io/JsonRecord.h"
#include "framework/save/FuncId.h"

namespace spire {

template <class Record>
using SaveList = std::vector<std::shared_ptr<Record>>;
template <class Record>
using SaveMap = OrderedMap<int, std::shared_ptr<Record>>;

struct Save_WorldSkillData {
    int m_CfgId = 0;
    int m_Level = 0;
    int m_UseCount = 0;

    SPIRE_JSON_FIELDS(m_CfgId, m_Level, m_UseCount);
};

// Stage progress, currencies and boosters. Booster times are milliseconds left.
struct Save_BattleData {
    int64_t m_Diamond = 0;
    int64_t m_Money = 0; // gold
    int m_Stage = 0;
    int m_BattleType = 0;
    int m_ClientVersion = 0;
    std::string m_BattleToken;
    int m_MaxStage = 0;
    SaveList<Save_WorldSkillData> m_WorldSkillData;
    int m_WorldSkillActiveId = 0;
    int m_DoubleSpeedLeftTime = 0;
    int m_DoubleMoneyLeftTime = 0;
    int m_AutoTowerLeftTime = 0;
    int64_t m_Supplies = 0;
    int64_t m_Pieces = 0; // medals
    int m_DoubleSpeedCooldownTime = 0;
    int m_DoubleMoneyCooldownTime = 0;
    int m_AutoTowerCooldownTime = 0;
    int m_EliteStage = 0;
    int m_EliteMaxStage = 0;
    int64_t m_LastEliteAward = 0; // when the last elite map was completed; 0 for never
    int m_EliteCount = 0;         // attempts left today
    int64_t m_EliteMoney = 0;     // the purse of the running elite stage
    OrderedMap<int, int64_t> m_WorldSkillCharges;
    // A normal stage that was won before the save moved on from it, so that the next launch settles the win and
    // does not let its boss give a second box; 0 for none.
    int m_WonStage = 0;

    SPIRE_JSON_FIELDS(m_Diamond, m_Money, m_Stage, m_BattleType, m_ClientVersion, m_BattleToken, m_MaxStage,
                      m_WorldSkillData, m_WorldSkillActiveId, m_DoubleSpeedLeftTime, m_DoubleMoneyLeftTime,
                      m_AutoTowerLeftTime, m_Supplies, m_Pieces, m_DoubleSpeedCooldownTime, m_DoubleMoneyCooldownTime,
                      m_AutoTowerCooldownTime, m_EliteStage, m_EliteMaxStage, m_LastEliteAward, m_EliteCount,
                      m_EliteMoney, m_WorldSkillCharges, m_WonStage);
};

// A tower that the player owns.
struct Save_TowerLevelInfo {
    int m_Level = 0;
    int m_CfgId = 0;
    int m_Active = 0; // 1 for the active tower of its type
    int m_Star = 0;

    SPIRE_JSON_FIELDS(m_Level, m_CfgId, m_Active, m_Star);
};

// A tower that stands on the map.
struct Save_TowerSceneInfo {
    int m_AreaId = 0;
    int m_Level = 0;
    int m_CfgId = 0;
    int m_TowerId = 0;
    int m_EliteStar = 0;

    SPIRE_JSON_FIELDS(m_AreaId, m_Level, m_CfgId, m_TowerId, m_EliteStar);
};

struct Save_CardData {
    SaveMap<Save_TowerLevelInfo> m_TowerLevelInfo; // by configuration id
    SaveList<Save_TowerSceneInfo> m_TowerSceneInfo;

    SPIRE_JSON_FIELDS(m_TowerLevelInfo, m_TowerSceneInfo);
};

struct Save_ItemInfo {
    int m_ItemId = 0; // unique within the save
    int m_CfgId = 0;
    int m_Count = 0;
    int m_Level = 0;
    int m_Exp = 0;

    SPIRE_JSON_FIELDS(m_ItemId, m_CfgId, m_Count, m_Level, m_Exp);
};

struct Save_Bag {
    OrderedMap<int, SaveList<Save_ItemInfo>> m_Items; // by item kind
    int m_AllItemId = 0;                              // the next instance id

    SPIRE_JSON_FIELDS(m_Items, m_AllItemId);
};

struct Save_PlayerBaseData {
    int64_t m_uuid = 0;             // issued by the web server; 0 or less until then
    int64_t m_lastChangeNameTm = 0; // the start of the week of the last rename
    std::optional<std::string> m_Name;
    int64_t m_LastPlayTime = 0;   // the last moment of play, by whose day the tickets come back
    int64_t m_LastOnlineTime = 0; // the last frame with a battle
    int m_GuideGroup = 0;         // where the tutorial resumes

    SPIRE_JSON_FIELDS(m_uuid, m_lastChangeNameTm, m_Name, m_LastPlayTime, m_LastOnlineTime, m_GuideGroup);
};

struct Save_SignData {
    int64_t m_ConfigId = 0;
    int m_Count = 0; // days signed
    int64_t m_LastSignTm = 0;

    SPIRE_JSON_FIELDS(m_ConfigId, m_Count, m_LastSignTm);
};

// Both by monster id.
struct Save_Statistics {
    OrderedMap<int, int> m_MonsterAppear;    // times spawned
    OrderedMap<int, int> m_NewMonsterAppear; // met, but not yet looked at in the collection

    SPIRE_JSON_FIELDS(m_MonsterAppear, m_NewMonsterAppear);
};

struct Save_TaskData {
    bool m_bGet = false; // reward taken
    int m_TaskId = 0;
    int m_Progress = 0;

    SPIRE_JSON_FIELDS(m_bGet, m_TaskId, m_Progress);
};

struct Save_TaskDataList {
    int64_t m_LastRefreshTime = 0;
    SaveMap<Save_TaskData> m_TaskList; // by task id

    SPIRE_JSON_FIELDS(m_LastRefreshTime, m_TaskList);
};

struct Save_AreaUnlock {
    OrderedMap<int, bool> m_AreaUnlockId;

    SPIRE_JSON_FIELDS(m_AreaUnlockId);
};

struct Save_TowerResearch {
    int m_IdleAreaCount = 4;
    int m_TowerBuildLevel = 1;

    SPIRE_JSON_FIELDS(m_IdleAreaCount, m_TowerBuildLevel);
};

struct Save_GoodsData {
    int m_GoodsId = 0;
    int m_ItemId = 0;
    int m_ItemNum = 0;
    int m_LimitCount = 0; // purchases left today
    int m_CostType = 0;   // an item id
    int m_CostNum = 0;
    int64_t m_FreeCd = 0; // when it is next free

    SPIRE_JSON_FIELDS(m_GoodsId, m_ItemId, m_ItemNum, m_LimitCount, m_CostType, m_CostNum, m_FreeCd);
};

struct Save_ShopData {
    SaveMap<Save_GoodsData> m_GoodsList; // by goods id
    int64_t m_LastResetCountTime = 0;
    int64_t m_LastRandomTime = 0;

    SPIRE_JSON_FIELDS(m_GoodsList, m_LastResetCountTime, m_LastRandomTime);
};

struct Save_Pieces {
    OrderedMap<int, SaveMap<Save_ItemInfo>> m_Pieces; // by tower type or tech sub-type, then by slot

    SPIRE_JSON_FIELDS(m_Pieces);
};

// Master bonuses in ten-thousandths, by tower type.
struct Save_MasterTower {
    OrderedMap<int, int> m_AddAtk;
    OrderedMap<int, int> m_AddSpeed;
    OrderedMap<int, int> m_AddRange;

    SPIRE_JSON_FIELDS(m_AddAtk, m_AddSpeed, m_AddRange);
};

struct save_all {
    Save_BattleData m_BattleData;
    Save_CardData m_CardData;
    Save_Bag m_Bag;
    Save_PlayerBaseData m_BaseData;
    Save_SignData m_SignData;
    Save_Statistics m_StatisticsData;
    Save_TaskDataList m_TaskDataList;
    Save_AreaUnlock m_AreaUnlock;
    Save_TowerResearch m_TowerResearch;
    Save_ShopData m_ShopData;
    Save_Pieces m_PiecesData;      // chips on towers
    Save_Pieces m_Save_KeJiPieces; // pieces on the tech board
    Save_MasterTower m_MasterTower;
    OrderedMap<int, bool> m_FuncOpen; // by `FuncId`
    OrderedMap<int, bool> m_SDK;      // the first-time analytics events already sent

    bool IsOpenFunc(FuncId feature) const {
        const auto entry = m_FuncOpen.find(static_cast<int>(feature));
        return entry != m_FuncOpen.end() && entry->second;
    }

    SPIRE_JSON_FIELDS(m_BattleData, m_CardData, m_Bag, m_BaseData, m_SignData, m_StatisticsData, m_TaskDataList,
                      m_AreaUnlock, m_TowerResearch, m_ShopData, m_PiecesData, m_Save_KeJiPieces, m_MasterTower,
                      m_FuncOpen, m_SDK);
};

} // namespace spire
