// The boss's reward box, and the one reward draw of the whole game.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace spire {

class SceneObject;

// An award string lists entries "item+count" between "|"; a group string entries "item+count+weight".
class BattleAward {
public:
    // One weighted entry of a reward group.
    struct RandomAward {
        int m_Id = 0;
        int m_Num = 0;
        int m_Rate = 0;
        // False, and logged, for an entry that is not three numbers.
        bool SetAward(std::string_view award);
    };

    BattleAward() = default;
    BattleAward(const BattleAward&) = delete;
    BattleAward& operator=(const BattleAward&) = delete;
    ~BattleAward();

    // Draws the current stage's reward, puts it into the bag and saves, once per box: the box holds it from the
    // moment the stage is won, so that no way of leaving the game afterwards loses it or gives it twice.
    void Draw();
    // Shows the box at `pos`, drawing it first if that has not been done; `finishCall` runs when its reward popup
    // closes.
    void AwardStart(Vec3 pos, Action finishCall);
    // Opens the box-opening popup, which shows what the box holds. Once per box.
    void OnClickAwardBox();
    // Removes the box and gives its model back.
    void Destroy();
    // Moves the landed box, when the spot where the boss died lies under the HUD.
    void MoveBox(Vec3 pos);

    // Where the box's button stands on a full-screen area of `size`, from its centre: at `point`, below the boss,
    // unless that lies under the stage bar at the top, the build bar at the bottom or off an edge, when it moves in
    // by the least that clears them.
    static Vec2 ClearOfHud(Vec2 point, Vec2 size);

    // Draws from a list of reward ids for a stage: the fixed part of the first row, and the groups of the first row
    // whose stage range holds the stage (else of the first row).
    static std::string GetAwardString(std::string_view cfgIds, int stage);
    // `number` draws from a group string; with `去重` a drawn entry leaves the group. Each draw appends "|id+count".
    static std::string OnRandomAward(int number, std::string_view award, bool 去重);

private:
    void OnLoadBox(const struct ResData& data, Vec3 pos);

    Handle<SceneObject> m_AwardBox;
    ABRequestPtr m_ResId;
    Action m_OnItemWndClose;
    std::string m_Model;
    std::string m_Award;
    bool m_Drawn = false;
    // False when the stage has no box.
    bool m_HasBox = false;
    bool m_Opened = false;
    Lifetime m_Alive;
};

} // namespace spire
