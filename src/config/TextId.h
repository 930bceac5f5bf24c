// The ids of the texts that code names, in ascending order.
#pragma once

namespace spire::TextId {

inline constexpr int kLastStage = 1900001;
inline constexpr int kNoFreeIdlePosition = 1900002;
inline constexpr int kFightPositionLocked = 1900004;
inline constexpr int kIdlePositionLocked = 1900005;
inline constexpr int kLoadingTip = 1900009;
inline constexpr int kChipSlotStars = 1900010; // {0} is the stars that open it
inline constexpr int kCardAtFullStar = 1900011;
inline constexpr int kTechLimitReached = 1900012;
inline constexpr int kTechRefused = 1900013;
inline constexpr int kTechLevelUnknown = 1900015;
inline constexpr int kTechChanged = 1900016;
inline constexpr int kTechChangedIntoEmpty = 1900017;
inline constexpr int kTechStrengthened = 1900018;
inline constexpr int kTechEquipped = 1900019;
inline constexpr int kTechUnequipped = 1900020;
inline constexpr int kTechDetailLevelUnknown = 1900021;
inline constexpr int kTechCellLocked = 1900022; // {0} is the stage to pass
inline constexpr int kRestartKeep = 1900023;
inline constexpr int kRestartConfirm = 1900024;
inline constexpr int kRestartQuestion = 1900025;
inline constexpr int kLocalVersion = 1900026;      // {0} is the version
inline constexpr int kBuildVersion = 1900027;      // {0} is the build stamp
inline constexpr int kDefaultPlayerName = 1900030; // {0} is the player's id
inline constexpr int kSettingMusic = 1900054;
inline constexpr int kSettingSound = 1900055;
inline constexpr int kSettingVSync = 1900056;
inline constexpr int kSettingHurtNumbers = 1900057;
inline constexpr int kVSyncOn = 1900058;
inline constexpr int kVSyncOff = 1900059;
inline constexpr int kBuildLevelMax = 1900072;
inline constexpr int kBuildLevelAtCap = 1900075;
inline constexpr int kBuildLevelRaised = 1900076;
inline constexpr int kBuildLevelEffect = 1900077; // {0} is the level
inline constexpr int kBuildPositionsMax = 1900078;
inline constexpr int kBuildPositionsAtCap = 1900081;
inline constexpr int kBuildPositionsRaised = 1900082;
inline constexpr int kBuildPositionsEffect = 1900083; // {0} is one less than the usable ones
inline constexpr int kChipSlotLocked = 1900084;
inline constexpr int kTowerNeedsStars = 1900085; // {0} is the tower before it, {1} the stars
inline constexpr int kChipLimitReached = 1900086;
inline constexpr int kChipUnsuited = 1900087;
inline constexpr int kChipRefused = 1900088;
inline constexpr int kChipLevelUnknown = 1900090;
inline constexpr int kChipChanged = 1900091;
inline constexpr int kChipStrengthened = 1900093;
inline constexpr int kChipEquipped = 1900094;
inline constexpr int kChipUnequipped = 1900095;
inline constexpr int kFullyGrown = 1900096;
inline constexpr int kAtFullStar = 1900100;
inline constexpr int kNotEnoughCards = 1900101;
inline constexpr int kNotEnoughSuppliesForStar = 1900102;
inline constexpr int kStarBonusAttack = 1900103;
inline constexpr int kStarBonusSpeed = 1900104;
inline constexpr int kStarBonusRange = 1900105;
inline constexpr int kStarBonusCritical = 1900106;
inline constexpr int kStarBonusFinalAttack = 1900107;
inline constexpr int kStarBonusLocked = 1900108; // {0} is the stars
inline constexpr int kNoNextPower = 1900109;
inline constexpr int kTowerActivated = 1900110;
inline constexpr int kTowerUnlocked = 1900111; // {0} is its name
inline constexpr int kSaveUnreadable = 1901001;
inline constexpr int kFirstTowerTypeName = 1904001;   // the other types follow
inline constexpr int kFirstPiecesModeTitle = 1904011; // to equip; to change and to strengthen follow
inline constexpr int kChoosePiece = 1904022;

// The battle's windows.
inline constexpr int kNotEnoughGold = 1900034;
inline constexpr int kBoosterRunning = 1900035;
inline constexpr int kBoosterCooling = 1900036;
inline constexpr int kNextWaveIn = 1900049; // {0} is the seconds
inline constexpr int kFinalWave = 1900050;
inline constexpr int kWave = 1900051;  // {0} is the wave
inline constexpr int kStage = 1900052; // {0} is the stage
inline constexpr int kSkillAtTop = 1900053;
inline constexpr int kTechBoardClosed = 1900115;

// The maps, the rankings and the collection.
inline constexpr int kMetMonsters = 1900006; // {0} is how many
inline constexpr int kNotRanked = 1900031;
inline constexpr int kPowerValue = 1900032; // {0} is the power
inline constexpr int kStageValue = 1900033; // {0} is the stage
inline constexpr int kNoEliteTickets = 1900067;
inline constexpr int kEliteNeedsNormalStage = 1900068; // {0} is the normal stage's map, {1} its number
inline constexpr int kEliteNeedsMap = 1900069;         // {0} is the map before
inline constexpr int kEliteChestNotReady = 1900070;
inline constexpr int kEliteChestClaimed = 1900071;
inline constexpr int kUnknownMonster = 3001019;
inline constexpr int kEliteMapName = 1908760; // {0} is the map
inline constexpr int kEliteTickets = 1908761; // {0} is how many
inline constexpr int kStageRange = 1908784;   // {0} and {1} are its first and last stage

// The shop, the tasks and the sign-in.
inline constexpr int kShopRedrawIn = 1900061;     // {0} is the time left
inline constexpr int kBigBoxFreeIn = 1900062;     // {0} is the time left
inline constexpr int kBoxPurchasesLeft = 1900063; // {0} is the count
inline constexpr int kSignClaim = 1900064;
inline constexpr int kSignClaimed = 1900065;
inline constexpr int kSignDay = 1900066; // {0} is the day
inline constexpr int kNotEnoughDiamonds = 1900112;
inline constexpr int kNotEnoughMedals = 1900113;
inline constexpr int kTechGoodsClosed = 1900114;
inline constexpr int kEquipRefusedBecause = 1909500; // {0} is why
// What the player is told when a request comes to nothing.
inline constexpr int kNameLengthRefused = 1910000;
inline constexpr int kNameRefused = 1910001;
inline constexpr int kRankingUnreachable = 1910002;
// An equipment window opened on an empty slot while the bag holds nothing that fits it.
inline constexpr int kNothingToEquip = 1910003;

} // namespace spire::TextId
