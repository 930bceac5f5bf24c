// A sensible player who plays by touch alone: buys, places, merges, fights the boss, and dismisses what pops up.
#pragma once

#include <iosfwd>
#include <map>

namespace spire {

class Script;

// What the bot saw of each stage: the game seconds it played there, over all its tries, and how many it lost.
class Curve {
public:
    struct Stage {
        // Game seconds from the result before to this stage's last result, over all its tries: the battles, and
        // what the player did between them.
        double seconds = 0;
        int tries = 0;
        int losses = 0;
        // The battle's own seconds of the shortest won try and of the longest try, won or lost.
        double shortestWin = 0;
        double longestTry = 0;
        // At its first result: the memory of the process in RAM, and the scene objects and components alive.
        double residentMegabytes = 0;
        size_t liveObjects = 0;
    };

    // A result on the screen at game time `now`, for the stage that was fought since the result before; `battle`
    // is how long the battle of this try ran.
    void Record(bool elite, int stage, double now, bool won, double battle);

    const std::map<int, Stage>& Normal() const { return m_Normal; }
    const std::map<int, Stage>& Elite() const { return m_Elite; }
    bool Won(bool elite, int stage) const;
    // Results seen, won or lost, of both kinds.
    int Tries() const;

    // One line a stage, "normal 12 81.5 s 1 of 2 lost, tries 33.0 to 58.5 s", the normal stages first: the game
    // seconds there, the tries lost, and the battle's seconds of its shortest won try and of its longest try.
    void Print(std::ostream& out) const;

private:
    std::map<int, Stage> m_Normal;
    std::map<int, Stage> m_Elite;
    double m_Last = 0;
};

// Plays until the highest stage reached is `stage`. Throws a `Failure` that says where it got stuck.
void PlayUntil(Script& script, Curve& curve, int stage);
// Plays from whatever the screen shows until one more stage, of either kind, is won or lost.
void PlayOneStage(Script& script, Curve& curve);
// Plays until the campaign's last stage is won.
void PlayCampaign(Script& script, Curve& curve);
// Does what the tutorial points at and taps away what pops up, but builds, grows and claims nothing else, until a
// stage is lost or the campaign's last stage is won.
void PlayBuildingNothing(Script& script, Curve& curve);
// Plays the running elite stage to its end, until the elite map shows again.
void PlayEliteStage(Script& script, Curve& curve);
// From the normal battle, opens the elite map and fights its stages while the day's tickets last, opening each
// map's chest; then goes back to the normal battle.
void PlayElites(Script& script, Curve& curve);

} // namespace spire
