// The commands of `playtest`, one to a line.
#pragma once

#include "engine/io/Bundle.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"

#include <iosfwd>

namespace spire {

class SceneObject;

class Script {
public:
    Script(Driver& driver, std::ostream& out);

    // Blank lines and those that begin with "#" do nothing. Throws a `Failure` that says why a command cannot be done.
    void RunLine(std::string_view line);
    // Stops at the first failure, and names its line.
    Status RunAll(std::istream& in);

    // One line for each form of each command.
    static std::string Usage();

    Driver& GetDriver() { return m_Driver; }
    // What the bot has seen so far.
    const Curve& GetCurve() const { return m_Curve; }

    // The game's state as `state` prints it: one line of JSON.
    std::string StateLine() const;
    // Taps the middle of a shown control, "WINDOW/FIELD" or "WINDOW/FIELD#N", or of an object below "GlobalUI/".
    void Tap(std::string_view target);
    // Taps the middle of an object of the interface, and lets half a second pass.
    void TapObject(const SceneObject& object);
    // The middle of an object of the interface, in pixels of the window; it may lie off the screen.
    static Vec2 PixelOf(const SceneObject& object);

private:
    struct Command;
    using Arguments = std::vector<std::string_view>;

    static const std::vector<Command>& Commands();

    void Wait(const Arguments& arguments);
    void Days(const Arguments& arguments);
    void TapPixel(const Arguments& arguments);
    void Swipe(const Arguments& arguments);
    void Drag(const Arguments& arguments);
    void FollowGuide(const Arguments& arguments);
    void PlayBot(const Arguments& arguments);
    void PrintCurve(const Arguments& arguments);
    void Type(const Arguments& arguments);
    void Press(const Arguments& arguments);
    void Shot(const Arguments& arguments);
    void Listen(const Arguments& arguments);
    void LoadScene(const Arguments& arguments);
    void Show(const Arguments& arguments);
    void Enter(const Arguments& arguments);
    void Until(const Arguments& arguments);
    void TapTarget(const Arguments& arguments);
    void Send(const Arguments& arguments);
    void State(const Arguments& arguments);

    Driver& m_Driver;
    std::ostream& m_Out;
    BundleFolder m_Bundles;
    Curve m_Curve;
};

} // namespace spire
