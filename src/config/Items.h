// The kinds of item, and the items that the game's rules name.
#pragma once

namespace spire {

// Negative kinds are currencies; the others are kept in the bag.
enum class ItemType {
    x勋章 = -4,        // medals
    b补给 = -3,        // supplies
    z钻石 = -2,        // diamonds
    j金币 = -1,        // gold
    x芯片 = 1,         // chip
    k科技 = 2,         // tech piece
    p炮塔卡片 = 3,     // tower card
    b宝箱 = 4,         // box
    p炮塔建造等级 = 5, // build-level material
    p炮塔建造位置 = 6, // build-position material
};

constexpr bool IsCurrency(ItemType type) {
    return static_cast<int>(type) < 0;
}

enum class ItemQuality { Green = 1, Blue, Purple, Orange };

// The sub-kinds of chips. `All` is only a filter.
enum class PiecesItemChildType { All, Atk, Skill, Attr };

namespace ItemId {

// A tower's card has the tower's id.
inline constexpr int kFirstTower = 1001;
inline constexpr int kSpecialTower = 5001;
// While it is on the tech board, shop boxes draw from their better list.
inline constexpr int kBoxTechPiece = 5011;
inline constexpr int kDiamonds = 9002;
inline constexpr int kSupplies = 9003;
inline constexpr int kMedals = 9004;
inline constexpr int kBuildLevelMaterial = 100000;
inline constexpr int kBuildPositionMaterial = 100001;

} // namespace ItemId
} // namespace spire
