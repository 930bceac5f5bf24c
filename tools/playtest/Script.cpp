/*
 * Turns lines of text into touches, keys and checks on the running game. RunLine cuts a line into
 * words, picks the table entry whose name and argument count fit, and calls the member function
 * stored there. RunAll feeds it a stream and turns the first Failure into a Status. The handlers
 * act mostly through the shared Driver, which also lets game time pass, and look up windows, scene
 * objects and cameras afresh for each command. The bot's handlers share one Curve, which a later
 * command can print. Taps on named targets go from Tap to TapObject to PixelOf, which turns an
 * object into a window pixel.
 */
#include "playtest/Script.h"

#include "app/procedures/CGamePro_Scene.h"
#include "app/procedures/GameLogic.h"
#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/save/SaveManager.h"
#include "framework/util/Tool.h"
#include "playtest/Bot.h"
#include "playtest/Ear.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/guide_wnd.h"
#include "ui/facade/IHost.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <istream>

namespace spire {
namespace {

// Long enough for a stage to be won before its next lesson.
constexpr double kGuideWaitSeconds = 180;

// Reads two neighbouring arguments without checking that they exist; Command::Takes has already
// made sure of the count. For a swipe, first is 0 for the start and 2 for the end.
Vec2 PixelAt(const std::vector<std::string_view>& arguments, size_t first) {
    return {ParseField<float>(arguments[first]), ParseField<float>(arguments[first + 1])};
}

// The arguments point into one line, so this keeps the blanks between them.
std::string_view Rest(const std::vector<std::string_view>& arguments) {
    // Needs at least one argument, as front and back of an empty list are undefined; the form
    // "type TEXT..." demands one.
    return {arguments.front().begin(), arguments.back().end()};
}

// In seconds, and for each wait by itself: `enter` waits up to three times, so it can take about
// 90 before it fails.
constexpr double kLongestWait = 30;
constexpr std::string_view kLogin = "login_wnd";
constexpr std::string_view kLoading = "loading_wnd";

// Several windows may be open under one name, and one shown is enough. A window that is open but
// hidden does not count, nor does a name with no window.
bool IsShown(std::string_view window) {
    return std::ranges::any_of(UIManager::GetWindow(window), [](const WindowPtr& open) { return open->IsShown(); });
}

// Bridges in tree order, so that cells count after the window's own controls above them.
void CollectControls(const SceneObject& object, std::string_view field, std::vector<SceneObject*>& found) {
    if (const auto* bridge = object.GetComponent<ComponentBridge>()) {
        // A control bound to the field but inactive is left out, so it takes up no number in "#N".
        if (Component* control = bridge->FindControl(field); control && control->GetObject().IsActiveInScene())
            found.push_back(&control->GetObject());
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInScene())
            CollectControls(*child, field, found);
    }
}

// A whole number goes as an int, "true" and "false" as a bool, anything else as text.
std::any ValueOf(std::string_view word) {
    // The number is tried first, so "1" goes as an int and not as a bool. std::any keeps the exact
    // type, and the receiver must ask for that same type.
    if (const std::optional<int> number = ParseNumber<int>(word))
        return *number;
    if (word == "true" || word == "false")
        return word == "true";
    // Copied into a string of its own, because the word is a view into the script line.
    return std::string(word);
}

Key KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"down", Key::Down}, {"end", Key::End},
        {"enter", Key::Enter},         {"escape", Key::Escape}, {"home", Key::Home}, {"left", Key::Left},
        {"right", Key::Right},         {"tab", Key::Tab},       {"up", Key::Up}};
    // The named keys and single letters are both matched in lower case, so "Enter" and "enter" are
    // the same key.
    const std::string lower = ToLower(name);
    for (const auto& [named, key] : kNamed) {
        if (lower == named)
            return key;
    }
    if (lower.size() != 1)
        throw Failure("there is no key \"{0}\"", name);
    // The character's own code is the key's value: "K" and "k" both give Key{'k'}, and a digit or
    // a sign passes the same way.
    return Key{lower[0]};
}

} // namespace

// One row of the command table. The form is more than help text: its first word is the command's
// name, and its brackets and dots decide how many arguments are accepted, so a change to it
// changes what RunLine lets through.
struct Script::Command {
    // The name and the arguments; "[X]" may be left out, and "X..." may be several.
    std::string_view form;
    std::string_view effect;
    // Called only after Takes has accepted the count, so handlers index the required arguments
    // without checking them.
    void (Script::*run)(const Arguments&);

    // Each word after the name is one argument, and each "[" makes one of them optional. "guide
    // [N]" takes 0 or 1. "send COMMAND [ARG...]" has two words and one bracket, so it needs at
    // least 1, and the dots lift the upper limit. The optional ones are added to count rather than
    // taken from most, which keeps the unsigned sum from wrapping.
    bool Takes(size_t count) const {
        const size_t most = Words(form).size() - 1;
        return count + static_cast<size_t>(std::ranges::count(form, '[')) >= most &&
               (count <= most || form.find("...") != form.npos);
    }
};

const std::vector<Script::Command>& Script::Commands() {
    // Built at the first call and kept. Two rows may share a name if their argument counts differ,
    // as the two "tap" rows do with 2 and 1; where both would fit, the earlier row wins. Usage
    // prints the rows in this order.
    static const std::vector<Command> s_Commands{
        {"wait SECONDS", "let time pass", &Script::Wait},
        {"days N", "move the wall clock on", &Script::Days},
        {"tap X Y", "tap a pixel, counted from the top left", &Script::TapPixel},
        {"swipe X Y X Y", "drag from one pixel to another", &Script::Swipe},
        {"bot STAGE",
         "play like a sensible player, by touch alone, until the highest stage is STAGE; \"bot all\" until the last "
         "stage is won; \"bot stage\" until one more stage is won or lost; \"bot idle\" follows the tutorial and "
         "builds nothing more, until a stage is lost; \"bot "
         "elite\" plays the elite stage that runs to its end, \"bot elites\" the elite stages "
         "while the day's tickets last",
         &Script::PlayBot},
        {"curve", "print what the bot saw, a line a stage: the seconds played there and the tries lost",
         &Script::PrintCurve},
        {"drag FROM TO", "drag with the finger from one build position to another, by their ids", &Script::Drag},
        {"guide [N]",
         "do what the tutorial's pointer shows, N times (once by default): tap the hole, or drag along the arrow",
         &Script::FollowGuide},
        {"type TEXT...", "type into the focused field", &Script::Type},
        {"key K", "press a key: a letter, enter, backspace, left and so on", &Script::Press},
        {"shot FILE", "save a picture of the screen as a PNG", &Script::Shot},
        {"listen SECONDS [FILE]",
         "play on, hearing the mix through the sound library's loopback device; print its peak and RMS, save it as a "
         "WAVE file, and fail if it is silent or clips",
         &Script::Listen},
        {"scene @BUNDLE", "load a template as the scene", &Script::LoadScene},
        {"show @BUNDLE [PARENT]", "put a template into the scene, under the object at that path", &Script::Show},
        {"enter", "tap through the intro and the login, until the loading screen has come and gone", &Script::Enter},
        {"until WINDOW [SECONDS]", "let time pass until that window is shown (30 s at most by default)",
         &Script::Until},
        {"tap TARGET", "tap WINDOW/FIELD[#N], a shown control bound to that field, or an object below GlobalUI/",
         &Script::TapTarget},
        {"send COMMAND [ARG...]", "a string command through the bridge, such as \"send AddItem 9002 500\"",
         &Script::Send},
        {"state", "print one line of JSON: time, windows, paused, step, errors and save", &Script::State},
    };
    return s_Commands;
}

// Holds references to the driver and the stream, so both must outlive the script.
Script::Script(Driver& driver, std::ostream& out)
    : m_Driver(driver), m_Out(out), m_Bundles(Application::AssetsFolder() + "/windows/codeconfig", ".jpg") {}

void Script::RunLine(std::string_view line) {
    // The words are views into the line, so they hold only as long as the caller's text does; a
    // handler that keeps one must copy it.
    Arguments arguments = Words(line);
    // A "#" starts a comment only at the head of the line. Later on it belongs to an argument, as
    // in "tap WINDOW/FIELD#2".
    if (arguments.empty() || arguments.front().starts_with('#'))
        return;
    const std::string_view name = arguments.front();
    // With the name gone, index 0 is the first argument for both Takes and the handlers.
    arguments.erase(arguments.begin());

    std::vector<std::string_view> forms;
    for (const Command& command : Commands()) {
        if (Words(command.form).front() != name)
            continue;
        if (command.Takes(arguments.size()))
            return (this->*command.run)(arguments);
        // A row with the right name and the wrong count does not end the search, since a later row
        // may fit. Its form is kept for the message: "tap 1 2 3" reports both forms of tap.
        forms.push_back(command.form);
    }
    throw forms.empty() ? Failure("there is no such command") : Failure("expected {0}", Join(forms, ", or "));
}

Status Script::RunAll(std::istream& in) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        try {
            // Counted before the line runs, and for blank lines and comments too, so the number
            // matches the one an editor shows.
            ++number;
            RunLine(line);
        } catch (const Failure& failure) {
            // Lines after this one are not read. Exceptions of other types are not caught here and
            // reach the caller.
            return Failure("line {0}: {1}: {2}", number, Trim(line), failure.what());
        }
    }
    return {};
}

std::string Script::Usage() {
    // Must be no smaller than the longest form: the padding below is an unsigned difference, and
    // would wrap to a huge length. A form of 21 characters gets 11 blanks.
    constexpr size_t kColumn = 32;
    std::string usage;
    for (const Command& command : Commands())
        usage += Format("  {0}{1}{2}\n", command.form, std::string(kColumn - command.form.size(), ' '), command.effect);
    return usage;
}

void Script::Wait(const Arguments& arguments) {
    m_Driver.Wait(ParseField<double>(arguments[0]));
}

void Script::Days(const Arguments& arguments) {
    m_Driver.AdvanceDays(ParseField<double>(arguments[0]));
}

void Script::TapPixel(const Arguments& arguments) {
    m_Driver.Tap(PixelAt(arguments, 0));
}

void Script::Swipe(const Arguments& arguments) {
    m_Driver.Swipe(PixelAt(arguments, 0), PixelAt(arguments, 2));
}

void Script::PlayBot(const Arguments& arguments) {
    // The words are tried before the number, so whatever is none of them must parse as a stage
    // number. Each branch hands on the same m_Curve, so runs of the bot within one script add to a
    // single record.
    if (arguments[0] == "elite")
        PlayEliteStage(*this, m_Curve);
    else if (arguments[0] == "elites")
        PlayElites(*this, m_Curve);
    else if (arguments[0] == "all")
        PlayCampaign(*this, m_Curve);
    else if (arguments[0] == "idle")
        PlayBuildingNothing(*this, m_Curve);
    else if (arguments[0] == "stage")
        PlayOneStage(*this, m_Curve);
    else
        PlayUntil(*this, m_Curve, ParseField<int>(arguments[0]));
}

void Script::PrintCurve(const Arguments&) {
    m_Curve.Print(m_Out);
}

void Script::Drag(const Arguments& arguments) {
    const PlacementManager* placement = PlacementManager::Current();
    const Camera* camera = TowerMover::GetCamera();
    if (!placement || !camera)
        throw Failure("no battle map is there");
    // Takes a build position's id to a window pixel: id to area, area to world position, world to
    // screen, screen to window. Both ends are worked out before Swipe is called, so an unknown id
    // fails before the finger moves.
    const auto pixel = [&](std::string_view id) {
        const PlacementArea* area = placement->GetPlacementArea(ParseField<int>(id));
        if (!area)
            throw Failure("the map has no build position {0}", id);
        return Screen::ToWindow(Tool::WorldToScreenPoint(area->Position(), *camera));
    };
    m_Driver.Swipe(pixel(arguments[0]), pixel(arguments[1]));
}

void Script::Type(const Arguments& arguments) {
    m_Driver.Type(Rest(arguments));
}

void Script::Press(const Arguments& arguments) {
    m_Driver.Press(KeyNamed(arguments[0]));
}

void Script::Shot(const Arguments& arguments) {
    m_Driver.Shot(std::string(arguments[0]));
}

void Script::Listen(const Arguments& arguments) {
    // Quieter than this, a mix is not heard over a room's hum; a sample held at full scale has clipped, or would
    // have without the limiter.
    constexpr float kAudibleDb = -45;
    const std::vector<float> mix = Hear(m_Driver, ParseField<double>(arguments[0]));
    // Saved before the checks below, so a mix that fails them can still be listened to. A failed
    // write ends the command before the loudness is printed.
    if (arguments.size() > 1)
        Files::Replace(std::string(arguments[1]), ToWave(mix, AudioOutput::kLoopbackRate)).OrThrow();
    const Loudness loudness = Measure(mix, AudioOutput::kLoopbackRate);
    m_Out << Format("peak {0} dBFS, rms {1} dBFS, loudest second {2} dBFS, {3} of {4} samples at full scale\n",
                    ToFixedText(loudness.peakDb, 1), ToFixedText(loudness.rmsDb, 1),
                    ToFixedText(loudness.loudestSecondDb, 1), loudness.atFullScale, loudness.samples);
    // Judged by the RMS of the whole mix, not by its loudest second: -50 fails, while exactly -45
    // passes.
    if (loudness.rmsDb < kAudibleDb)
        throw Failure("the mix is silent: its RMS is {0} dBFS", ToFixedText(loudness.rmsDb, 1));
    // A single sample at full scale is enough to fail.
    if (loudness.atFullScale > 0)
        throw Failure("the mix clips: {0} samples at full scale", loudness.atFullScale);
}

void Script::LoadScene(const Arguments& arguments) {
    Scene::Load(*m_Bundles.Load<Template>(arguments[0]));
    m_Driver.Step();
}

void Script::Show(const Arguments& arguments) {
    SceneObject* parent = nullptr;
    // The assignment runs only when a PARENT is given; otherwise parent stays null. The lookup
    // comes before the template is loaded, so a wrong path fails with the scene untouched.
    if (arguments.size() > 1 && !(parent = Scene::Find(arguments[1])))
        throw Failure("there is no active object {0}", arguments[1]);
    Scene::Instantiate(*m_Bundles.Load<Template>(arguments[0]), parent);
    m_Driver.Step();
}

} // namespace spire

namespace spire {

void Script::Enter(const Arguments&) {
    m_Driver.WaitUntil([] { return IsShown(kLogin); }, kLongestWait, "the login window");
    // The intro is optional: when its object is missing or inactive, the whole block is skipped
    // and the login comes next.
    if (const SceneObject* intro = Scene::Find("GlobalUI/GlobalCanvas/Popup/login_wnd/WindowContent/cartoon");
        intro && intro->IsActiveInScene()) {
        const std::string prompt = "GlobalUI/GlobalCanvas/Popup/login_wnd/WindowContent/cartoon/story/tap";
        m_Driver.WaitUntil(
            [&] {
                // Looked up anew at each check, so a prompt that does not exist yet counts as not
                // shown and the wait goes on.
                const SceneObject* tap = Scene::Find(prompt);
                return tap && tap->IsActiveInScene();
            },
            kLongestWait, "the end of the intro");
        Tap("login_wnd/m_cartoon");
    }
    // Checked again after the intro, since the game may have moved on by itself by then; tapping a
    // start button that is no longer shown would fail the command.
    if (GameLogic::s_ActiveProcedure != GameLogic::s_ProcScene.get() && IsShown(kLogin))
        Tap("login_wnd/m_btnStart");
    m_Driver.WaitUntil(
        [] {
            // All of these must hold in the same check: the battle may be entered while the login
            // or loading window still covers it, and the next command would then tap the cover.
            return GameLogic::s_ActiveProcedure == GameLogic::s_ProcScene.get() &&
                   GameLogic::s_ProcScene->HasEnteredBattle() && !IsShown(kLogin) && !IsShown(kLoading);
        },
        kLongestWait, "the battle");
}

void Script::Until(const Arguments& arguments) {
    const std::string window(arguments[0]);
    const double seconds = arguments.size() > 1 ? ParseField<double>(arguments[1]) : kLongestWait;
    m_Driver.WaitUntil([&] { return IsShown(window); }, seconds, window);
}

void Script::TapTarget(const Arguments& arguments) {
    Tap(arguments[0]);
}

void Script::Tap(std::string_view target) {
    SceneObject* object = nullptr;
    const size_t slash = target.find('/');
    // Without a slash, substr takes the whole target, and the target is then looked up as an
    // object.
    const std::string_view window = target.substr(0, slash);
    // What follows the first slash decides the kind of target. "login_wnd/m_btnStart" is the field
    // m_btnStart of login_wnd; without the "m_" the text is a path below GlobalUI/.
    if (slash != target.npos && target.substr(slash + 1).starts_with("m_")) {
        std::string_view field = target.substr(slash + 1);
        size_t index = 0;
        // "#N" counts from 0, so "#2" is the third control, and no "#" means the first.
        if (const size_t hash = field.find('#'); hash != field.npos) {
            index = ParseField<size_t>(field.substr(hash + 1));
            field = field.substr(0, hash);
        }
        std::vector<SceneObject*> found;
        // The list runs on through the shown windows of this name: if the first holds 3 matching
        // controls, "#3" is the first one in the second window.
        for (const WindowPtr& open : UIManager::GetWindow(window)) {
            if (open->IsShown())
                CollectControls(*open->GetWindowObj(), field, found);
        }
        if (index >= found.size())
            throw Failure("{0} shows {1} controls bound to {2}", window, found.size(), field);
        object = found[index];
    } else if (!(object = Scene::Find(Format("GlobalUI/{0}", target))) || !object->IsActiveInScene()) {
        // Reached both when nothing lies at the path and when the object there is inactive.
        throw Failure("there is no shown object GlobalUI/{0}", target);
    }
    TapObject(*object);
}

void Script::TapObject(const SceneObject& object) {
    m_Driver.Tap(PixelOf(object));
}

Vec2 Script::PixelOf(const SceneObject& object) {
    Vec3 middle = object.GetTransform().Position();
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const std::array<Vec3, 4> corners = rect->WorldCorners();
        // A rectangle's position is its pivot, which may lie on an edge, so the middle is taken
        // between two opposite corners: (0, 0) and (4, 2) give (2, 1). An object without a
        // rectangle keeps its plain position.
        middle = (corners[0] + corners[2]) * 0.5f;
    }
    // Before the game has woken, only the update screen stands on the interface root's camera.
    SceneObject* root = Scene::Find("GlobalUI/UICamera");
    Camera* camera = UIManager::m_UICamera ? UIManager::m_UICamera.Get()
                     : root                ? root->GetComponent<Camera>()
                                           : nullptr;
    // Also met when the UICamera object is there but carries no Camera.
    if (!camera)
        throw Failure("there is no interface camera");
    return Screen::ToWindow(Tool::WorldToScreenPoint(middle, *camera));
}

void Script::FollowGuide(const Arguments& arguments) {
    // A count of zero or less does nothing.
    const int times = arguments.empty() ? 1 : ParseField<int>(arguments[0]);
    for (int i = 0; i < times; ++i) {
        std::vector<Vec2> points;
        // The condition does two jobs: it tells when the guide points at something, and it leaves
        // the points of its last check in `points` for the code after the wait. A missing guide
        // window, or one of another type, gives no points, so the wait goes on.
        m_Driver.WaitUntil(
            [&points] {
                const std::vector<WindowPtr> windows = UIManager::GetWindow("guide_wnd");
                const auto* guide = windows.empty() ? nullptr : dynamic_cast<const guide_wnd*>(windows.front().get());
                points = guide ? guide->PointedAt() : std::vector<Vec2>{};
                return !points.empty();
            },
            kGuideWaitSeconds, "the tutorial to point at something");
        // One point is a hole to tap; with more, the first two are the start and the end of a
        // drag.
        if (points.size() == 1)
            m_Driver.Tap(Screen::ToWindow(points[0]));
        else
            m_Driver.Swipe(Screen::ToWindow(points[0]), Screen::ToWindow(points[1]));
    }
}

void Script::Send(const Arguments& arguments) {
    Params values;
    // Starts at 1 because argument 0 is the command's name. "send AddItem 9002 500" passes two
    // ints, 9002 and 500.
    for (size_t i = 1; i < arguments.size(); ++i)
        values.push_back(ValueOf(arguments[i]));
    IHost::Get().CallGameDllFunction(std::string(arguments[0]), values);
    m_Driver.Step();
}

void Script::State(const Arguments&) {
    // endl also flushes, so a program reading the output through a pipe gets the state at once.
    m_Out << StateLine() << std::endl;
}

std::string Script::StateLine() const {
    Json::Items windows, errors;
    for (const WindowPtr& window : UIManager::GetOpenedList()) {
        // An opened window that is hidden is left out, in keeping with what `until` waits for.
        if (window->IsShown())
            windows.emplace_back(window->GetWindowName());
    }
    // The errors are copied and not cleared here, so asking for the state does not use them up.
    for (const std::string& line : m_Driver.Errors())
        errors.emplace_back(line);
    // There may be no save yet; the record then carries null in its place, as it does for the step
    // when no lesson is running.
    const std::shared_ptr<save_all>& save = SaveManager::GetInstance().GetSaveData();
    const int step = GuideManager::GetInstance().GetCurrentId();
    return Json::Record({{"time", Time::Real()},
                         {"windows", Json::List(std::move(windows))},
                         {"paused", BattleManager::m_PlayState == PlayState::Pause},
                         {"step", step == GuideManager::kNoStep ? Json() : Json(step)},
                         {"errors", Json::List(std::move(errors))},
                         {"save", save ? ToJson(*save) : Json()}})
        .ToText();
}

} // namespace spire
