// The features that open as the campaign goes on.
#pragma once

namespace spire {

enum class FuncId {
    开始,     // lower bound, not a feature
    炮塔,     // towers
    攻速,     // double speed
    金币,     // double gold
    商店,     // shop
    自动合成, // automatic merging
    技能,     // world skill
    科技,     // tech board
    精英,     // elite stages
    签到,     // sign-in
    日常,     // daily tasks
    特殊塔,   // the special tower
    结束,     // upper bound, not a feature
};

} // namespace spire
