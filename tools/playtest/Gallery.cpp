#include "playtest/Gallery.h"

#include "battle/award/BattleAward.h"
#include "battle/driver/BattleManager.h"
#include "config/Items.h"
#include "config/TextId.h"
#include "config/rows/t_boxBean.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_monsterBean.h"
#include "config/rows/t_shop.h"
#include "config/rows/t_towerBean.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ScrollView.h"
#include "framework/save/save_all.h"
#include "playtest/Allocations.h"
#include "playtest/Script.h"
#include "screens/meta/rewards/reward_wnd.h"
#include "ui/common/dialog_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace spire {
namespace {

constexpr double kLongestOpening = 5;
// Popups pop in; their picture is taken once they stand still.
constexpr double kEntrance = 0.8;
// Windows that show nothing of their own until their opener fills them: a wait's text, a mask that closes what lies
// under it, a lesson's pointer.
constexpr std::string_view kBlankAlone[] = {"busy_wnd", "click_mask_wnd", "guide_wnd"};
// Windows that show their content some time after they open: the stage's banner comes a second after the battle.
constexpr std::pair<std::string_view, double> kLater[] = {{"battle_start_wnd", 1.4}};
// Always open, or opened only by the start-up; and a skill's effect, which shows only while a skill is cast.
constexpr std::string_view kLeftOut[] = {"tip_wnd", "login_wnd", "battle_skill_eff_wnd"};
// The windows that the game shows only inside the full-screen frame, which gives them their backdrop, bar and close
// button; they are looked at there.
constexpr std::string_view kFrame = "full_window_wnd";
constexpr std::string_view kInFrame[] = {"tower_growup_wnd", "stage_select_wnd", "elite_stage_select_wnd"};
// What a run of openings may leave behind: a pool that grew by a few, and what the allocator keeps of the memory freed
// (about 2 MB, after 500 openings as after 2,000). A window that left one object or ten kilobytes each time would pass
// these many times over.
constexpr double kMostGrowthMegabytes = 8;
constexpr size_t kMostGrowthObjects = 16;
// A closed window is kept this long, in seconds, for a quick return.
constexpr double kWindowKept = 2;

// What the game hands a window that shows one thing: the first of its table, so that its picture is the one a player
// sees. The rest open without parameters.
Params ParamsOf(std::string_view name) {
    const auto first = [](const std::vector<int>& keys) { return keys.empty() ? 0 : keys.front(); };
    // A piece of the first item of a kind (1 chips, 2 tech), at level 1; null if there is none.
    const auto piece = [](int kind) {
        for (const int key : t_itemBeanHF::GetKeys())
            if (const t_itemBeanHF* row = t_itemBeanHF::GetConfig(key); row && row->t_type == kind)
                return std::make_shared<Save_ItemInfo>(Save_ItemInfo{.m_CfgId = key, .m_Count = 1, .m_Level = 1});
        return std::shared_ptr<Save_ItemInfo>();
    };
    if (name == "tower_pieces_selop_wnd")
        return {0, 0, piece(1)};
    if (name == "keji_pieces_selop_wnd") {
        const std::shared_ptr<Save_ItemInfo> tech = piece(2);
        const t_itemBeanHF* row = tech ? t_itemBeanHF::GetConfig(tech->m_CfgId) : nullptr;
        return {row ? row->t_child_type : 1, 0, tech};
    }
    if (name == "monster_info_wnd")
        return {first(t_monsterBeanHF::GetKeys())};
    if (name == "new_tower_unlock_wnd")
        return {first(t_towerBeanHF::GetKeys()), Action()};
    if (name == "shop_confirm_wnd")
        return {first(t_shopHF::GetKeys()), Action()};
    if (name == "elite_stage_info_wnd")
        return {first(t_elitelevelBeanHF::GetKeys())};
    if (name == "item_get_wnd") {
        const std::vector<int>& boxes = t_boxBeanHF::GetKeys();
        const t_boxBeanHF* box = boxes.empty() ? nullptr : t_boxBeanHF::GetConfig(boxes.front());
        if (!box)
            return {};
        return {box->t_award_box, BattleAward::GetAwardString(box->t_award, 1), Action(), Action(), false};
    }
    // Three hours away.
    if (name == "outline_getmoney_wnd")
        return {int64_t{3 * 3600}, Action()};
    if (name == "func_open_wnd")
        return {1, Action()};
    // A tower's level over the middle of the map.
    if (name == "tower_hud_wnd")
        return {0, Vec3(0), std::string("3")};
    if (name == "reward_wnd")
        return {reward_wnd::Rewards{{ItemId::kDiamonds, 30}, {ItemId::kSupplies, 200}}};
    return {};
}

std::string HexOf(char32_t character) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(character));
    return digits;
}

Rect ScreenRect() {
    const SceneObject* canvas = Scene::Find("GlobalUI/GlobalCanvas");
    const RectTransform* rect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (!rect)
        throw Failure("there is no GlobalUI/GlobalCanvas");
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

std::string PathOf(const SceneObject& object, const SceneObject& root) {
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent && parent != &root; parent = parent->Parent())
        path.insert(0, parent->Name() + '/');
    return path;
}

// A control of a scrolling list may lie partly beyond its end: scrolling brings it into view.
bool Scrolls(const SceneObject& object) {
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        if (parent->GetComponent<ScrollView>())
            return true;
    return false;
}

std::optional<Rect> WorldBox(const SceneObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    return Rect{Vec2(corners[0]), Vec2(corners[2])};
}

// An image that was to show a picture and has none draws a plain white rectangle; a plain surface is given a colour.
bool LacksPicture(const Image& image) {
    const Color color = image.GetColor();
    const std::optional<Rect> box = WorldBox(image.GetObject());
    return !image.ShownSprite() && color.a > 0.5f && std::min({color.r, color.g, color.b}) > 0.95f && box &&
           box->Width() > 1 && box->Height() > 1;
}

// Two controls of which one partly covers the other: a tap near their edge reaches the wrong one, and one of them is
// drawn over the other. A control that holds another wholly, as a card or a dimmed screen holds its buttons, is
// meant; so are the items of a scrolling list, which overlap only while they move.
std::vector<std::string> Crowded(SceneObject& window) {
    struct Control {
        const SceneObject* object;
        Rect box;
    };
    std::vector<Control> controls;
    window.ForEach([&](SceneObject& object) {
        if (!object.IsActiveInScene() || !object.GetComponent<Selectable>() || Scrolls(object))
            return;
        if (const std::optional<Rect> box = WorldBox(object); box && box->Width() > 1 && box->Height() > 1)
            controls.push_back({&object, *box});
    });
    const auto area = [](const Rect& box) { return std::max(0.f, box.Width()) * std::max(0.f, box.Height()); };
    const auto holds = [](const Rect& outer, const Rect& inner) {
        const Rect room = outer.Grown(Vec2(1));
        return room.Contains(inner.min) && room.Contains(inner.max);
    };
    // Sinking and borders touch: what matters is a tenth of the smaller one covered.
    constexpr float kCovered = 0.1f;
    std::vector<std::string> faults;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Rect& a = controls[i].box;
            const Rect& b = controls[j].box;
            if (!a.Overlaps(b) || holds(a, b) || holds(b, a))
                continue;
            if (area(a.Intersection(b)) > kCovered * std::min(area(a), area(b)))
                faults.push_back(Format("{0} and {1}: the controls overlap", PathOf(*controls[i].object, window),
                                        PathOf(*controls[j].object, window)));
        }
    return faults;
}

// The theme's surfaces: they hold what a window shows, and show nothing of their own.
bool IsSurface(const Image& image) {
    const std::shared_ptr<Sprite>& sprite = image.ShownSprite();
    if (!sprite)
        return false;
    const std::string_view name = sprite->Name();
    const std::string_view last = name.substr(name.find_last_of(":/") + 1);
    return last == "panel" || last == "well" || last.starts_with("card_");
}

// Whether an object draws something a player reads or recognises: a text, a picture or an icon. A glow or a tint
// behind them is not enough.
bool ShowsContent(const SceneObject& object) {
    constexpr float kSeen = 0.05f;
    if (const Text* text = object.GetComponent<Text>())
        return !text->GetText().empty() && text->GetColor().a > kSeen;
    if (const RawImage* picture = object.GetComponent<RawImage>())
        return picture->GetTexture() && picture->GetColor().a > kSeen;
    if (const Image* image = object.GetComponent<Image>()) {
        const std::shared_ptr<Sprite>& sprite = image->ShownSprite();
        if (!sprite || image->GetColor().a <= kSeen || IsSurface(*image))
            return false;
        const std::string_view name = sprite->Name();
        const std::string_view last = name.substr(name.find_last_of(":/") + 1);
        return last != "glow" && last != "round" && last != "round_top" && last != "capsule";
    }
    return false;
}

// A large panel, well or card with nothing on it: a list that stayed empty with no word of why, a picture that was
// never set, a part of the window that nothing fills. Small surfaces, such as a slot that waits for a piece, may be
// bare. And a window that shows nothing at all.
std::vector<std::string> EmptyPanels(SceneObject& window, const Rect& screen, std::string_view name) {
    const float smallest = 0.15f * screen.Width();
    std::vector<std::pair<const SceneObject*, Rect>> surfaces;
    std::vector<Vec2> shown;
    window.ForEach([&](SceneObject& object) {
        if (!object.IsActiveInScene())
            return;
        const std::optional<Rect> box = WorldBox(object);
        if (!box)
            return;
        const Image* image = object.GetComponent<Image>();
        if (image && IsSurface(*image) && image->GetColor().a > 0.3f && box->Width() >= smallest &&
            box->Height() >= smallest && screen.Contains(box->Center()))
            surfaces.emplace_back(&object, *box);
        else if (ShowsContent(object))
            shown.push_back(box->Center());
    });
    std::vector<std::string> faults;
    for (const auto& [object, surface] : surfaces) {
        const Rect& box = surface; // a lambda may not capture a structured binding
        if (std::ranges::none_of(shown, [&](Vec2 at) { return box.Contains(at); }))
            faults.push_back(Format("{0}: the panel is empty", PathOf(*object, window)));
    }
    if (std::ranges::find(kBlankAlone, name) == std::end(kBlankAlone) &&
        std::ranges::none_of(shown, [&](Vec2 at) { return screen.Contains(at); }))
        faults.push_back("the window shows nothing");
    return faults;
}

// What is wrong with a window that is shown.
std::vector<std::string> Inspect(SceneObject& window, const Rect& screen, std::string_view name) {
    static const std::regex kMissingTextId(R"(\d{7}\.)");
    std::vector<std::string> faults;
    window.ForEach([&](SceneObject& object) {
        if (!object.IsActiveInScene())
            return;
        if (Text* text = object.GetComponent<Text>(); text && !text->GetText().empty()) {
            if (text->Layout().Overflows())
                faults.push_back(Format("{0}: \"{1}\" overflows its box", PathOf(object, window), text->GetText()));
            if (const std::optional<char32_t> glyph = text->Layout().MissingGlyph())
                faults.push_back(Format("{0}: no font has U+{1}", PathOf(object, window), HexOf(*glyph)));
            if (std::regex_match(text->GetText(), kMissingTextId))
                faults.push_back(Format("{0}: the text id {1} is missing", PathOf(object, window), text->GetText()));
        }
        if (const Image* image = object.GetComponent<Image>(); image && LacksPicture(*image))
            faults.push_back(
                Format("{0}: a white rectangle stands where a picture is missing", PathOf(object, window)));
        if (object.GetComponent<Selectable>() && !Scrolls(object)) {
            if (const std::optional<Rect> box = WorldBox(object)) {
                const Rect room = screen.Grown(Vec2(1));
                if (box->Width() > 0 && box->Height() > 0 && !(room.Contains(box->min) && room.Contains(box->max)))
                    faults.push_back(Format("{0}: the control lies off the screen", PathOf(object, window)));
            }
        }
    });
    for (const std::string& fault : Crowded(window))
        faults.push_back(fault);
    for (const std::string& fault : EmptyPanels(window, screen, name))
        faults.push_back(fault);
    return faults;
}

// Enters the game with the holdings of a player some hours in.
void EnterWellUnderWay(Script& script) {
    script.RunLine("enter");
    for (const auto& [item, count] : {std::pair(ItemId::kDiamonds, 4860),
                                      {ItemId::kSupplies, 32000},
                                      {ItemId::kMedals, 240},
                                      {ItemId::kBuildLevelMaterial, 12},
                                      {ItemId::kBuildPositionMaterial, 9}})
        script.RunLine(Format("send AddItem {0} {1}", item, count));
    script.RunLine("wait 1");
}

// The classes that can be opened on their own.
std::vector<std::string_view> OpenableClasses() {
    std::vector<std::string_view> names;
    for (const std::string_view name : UIManager::RegisteredClasses()) {
        if (std::ranges::find(kLeftOut, name) == std::end(kLeftOut))
            names.push_back(name);
    }
    return names;
}

// Opens a window, and waits until it is shown; null, noting why, if it is not.
WindowPtr Open(Script& script, std::string_view name, const WindowPtr& parent, std::vector<std::string>& faults) {
    WindowPtr window = UIManager::OpenWindow(name, parent, ParamsOf(name));
    if (!window) {
        faults.push_back(Format("{0}: cannot be opened", name));
        return nullptr;
    }
    try {
        script.GetDriver().WaitUntil([&] { return window->IsShown(); }, kLongestOpening, Format("{0}", name));
    } catch (const Failure& failure) {
        faults.push_back(Format("{0}: {1}", name, failure.what()));
        UIManager::CloseWindow(window);
        return nullptr;
    }
    if (const auto box = std::dynamic_pointer_cast<dialog_wnd>(window))
        box->ShowDialog(RenderAPI::GetTextByLanId(TextId::kRestartQuestion),
                        std::vector{RenderAPI::GetTextByLanId(TextId::kRestartKeep),
                                    RenderAPI::GetTextByLanId(TextId::kRestartConfirm)},
                        nullptr);
    return window;
}

// A window as the game shows it, inside the frame where it needs one: the frame, or null, and the window, or null.
std::pair<WindowPtr, WindowPtr> OpenAsShown(Script& script, std::string_view name, std::vector<std::string>& faults) {
    WindowPtr frame;
    if (std::ranges::find(kInFrame, name) != std::end(kInFrame) && !(frame = Open(script, kFrame, nullptr, faults)))
        return {};
    WindowPtr window = Open(script, name, frame, faults);
    if (!window && frame) {
        UIManager::CloseWindow(frame);
        frame = nullptr;
    }
    return {frame, window};
}

Status Faults(const std::vector<std::string>& faults) {
    if (faults.empty())
        return {};
    return Failure("{0} faults:\n  {1}", faults.size(), Join(faults, "\n  "));
}

} // namespace

Status RunGallery(Script& script, const std::string& folder) {
    Files::MakeFolders(folder).OrThrow();
    EnterWellUnderWay(script);
    const Rect screen = ScreenRect();
    // The battle's HUD: the windows that stand open together on the map. Each part's picture shows it alone there.
    std::vector<std::string_view> hud;
    for (const std::string_view name : UIManager::RegisteredClasses())
        if (std::ranges::any_of(UIManager::GetWindow(name), [](const WindowPtr& open) {
                return open->IsShown() && open->GetWindowLayer() == WindowLayer::Hold;
            }))
            hud.push_back(name);
    // Hides the other parts of the HUD while the part `name` is photographed, and returns what it hid.
    const auto showAlone = [&](std::string_view name) {
        std::vector<SceneObject*> hidden;
        if (std::ranges::find(hud, name) == hud.end())
            return hidden;
        for (const std::string_view other : hud)
            for (const WindowPtr& window : other == name ? std::vector<WindowPtr>() : UIManager::GetWindow(other))
                if (SceneObject* object = window->GetWindowObj(); object && object->IsActive()) {
                    object->SetActive(false);
                    hidden.push_back(object);
                }
        return hidden;
    };
    std::vector<std::string> faults;
    for (const std::string_view name : OpenableClasses()) {
        // The frame alone is an empty backdrop: it is looked at with what it shows.
        if (name == kFrame)
            continue;
        const size_t errorsBefore = script.GetDriver().Errors().size();
        const auto [frame, window] = OpenAsShown(script, name, faults);
        if (!window)
            continue;
        const auto later = std::ranges::find(kLater, name, &std::pair<std::string_view, double>::first);
        script.GetDriver().Wait(later == std::end(kLater) ? kEntrance : later->second);
        const std::vector<SceneObject*> hidden = showAlone(name);
        script.GetDriver().Step();
        script.GetDriver().Shot(Files::Join(folder, Format("{0}.png", name)));
        for (SceneObject* object : hidden)
            object->SetActive(true);
        for (const std::string& fault : Inspect(*window->GetWindowObj(), screen, name))
            faults.push_back(Format("{0}: {1}", name, fault));
        const std::vector<std::string>& errors = script.GetDriver().Errors();
        for (size_t i = errorsBefore; i < errors.size(); ++i)
            faults.push_back(Format("{0}: logged \"{1}\"", name, errors[i]));
        UIManager::CloseWindow(frame ? frame : window);
        script.GetDriver().Wait(1);
    }
    return Faults(faults);
}

Status RunWindowCycle(Script& script, int openings, std::ostream& out) {
    EnterWellUnderWay(script);
    // The windows that stand on the battle's screen for good are left out: the game never opens a second of them.
    std::vector<std::string_view> names = OpenableClasses();
    std::erase_if(names, [](std::string_view name) { return !UIManager::GetWindow(name).empty(); });
    std::vector<std::string> faults;
    // The battle behind stands still, so that its monsters come and go no more; closing a window may set it going.
    BattleManager::Pause();
    // Each shown and drawn, as a player would see it, then closed and gone.
    const auto openAndClose = [&](std::string_view name) {
        const auto [frame, window] = OpenAsShown(script, name, faults);
        if (!window)
            return;
        Engine::Current().Draw();
        UIManager::CloseWindow(frame ? frame : window);
        BattleManager::Pause();
        script.GetDriver().Wait(kEntrance);
    };
    // What the first opening of each loads, its pictures, texts and templates, is kept on purpose.
    for (const std::string_view name : names)
        openAndClose(name);
    script.GetDriver().Wait(kWindowKept);
    const double rssBefore = Allocations::ResidentMegabytes();
    const size_t objectsBefore = Object::LiveCount();
    for (int i = 0; i < openings && faults.empty(); ++i)
        openAndClose(names[static_cast<size_t>(i) % names.size()]);
    script.GetDriver().Wait(kWindowKept);
    const double rss = Allocations::ResidentMegabytes();
    const size_t objects = Object::LiveCount();
    out << Json::Record({{"openings", openings},
                         {"rss_mb_before", rssBefore},
                         {"rss_mb_after", rss},
                         {"objects_before", static_cast<int64_t>(objectsBefore)},
                         {"objects_after", static_cast<int64_t>(objects)}})
               .ToText()
        << std::endl;
    if (rss > rssBefore + kMostGrowthMegabytes)
        faults.push_back(Format("resident memory grew from {0} to {1} MB", rssBefore, rss));
    if (objects > objectsBefore + kMostGrowthObjects)
        faults.push_back(Format("live objects grew from {0} to {1}", objectsBefore, objects));
    return Faults(faults);
}

} // namespace spire
