// The effects of chips and tech pieces. Sizes are ten-thousandths unless noted.
#pragma once

namespace spire {

enum class PiecesEffType {
    g攻击力增加,        // attack
    b芯片暴击伤害增加,  // critical damage, from a chip
    s攻击速度增加,      // attack speed
    j攻击距离增加,      // range
    gw鼓舞,             // every 30th attack speeds up the towers nearby
    zf振奋,             // every 30th attack strengthens the towers nearby
    rd弱点针对,         // damage to monsters below a quarter of their health
    jz精准打击,         // damage to monsters above three quarters of their health
    jq机枪伤害,         // attack for each other gunner on a fight position
    ph伤害延长,         // longer burns, in milliseconds
    bs冰冻时间,         // longer slows and freezes, in milliseconds
    pd炮弹多颗,         // a chance of two more volleys
    fw单目标改范围,     // single shots hit an area
    bj暴击概率,         // critical chance
    bj科技暴击伤害,     // critical damage, from tech
    HPBoss血量减少,     // less health for bosses
    HP小怪血量减少,     // less health for normal monsters
    BGLBoss暴击概率,    // critical chance against bosses
    fx飞行单位伤害,     // damage to flyers
    lx离线收益,         // offline income
    dl高级道具掉落几率, // chance of a box's better reward list
    xh道具消耗,         // discount on supply costs
    sj自动合成时间,     // longer automatic merging, in milliseconds
    jn技能充能,         // skill charge
    jb购买炮塔金币,     // discount on towers
};

} // namespace spire
