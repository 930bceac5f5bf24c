#include "playtest/Gallery.h"

#include "battle/award/BattleAward.h"
#include "config/Items.h"
#include "config/TextId.h"
#include "config/rows/t_boxBean.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_monsterBean.h"
#include "config/rows/t_shop.h"
#include "config/rows/t_towerBean.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ScrollView.h"
#include "framework/save/save_all.h"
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
// Always open, or opened only by the start-up; and a skill's effect, which shows only while a skill is cast.
constexpr std::string_view kLeftOut[] = {"tip_wnd", "login_wnd", "battle_skill_eff_wnd"};
// The windows that the game shows only inside the full-screen frame, which gives them their backdrop, bar and close
// button; they are looked at there.
constexpr std::string_view kFrame = "full_window_wnd";
constexpr std::string_view kInFrame[] = {"tower_growup_wnd", "stage_select_wnd", "elite_stage_select_wnd"};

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

// What is wrong with a window that is shown.
std::vector<std::string> Inspect(SceneObject& window, const Rect& screen) {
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
    return faults;
}

} // namespace

Status RunGallery(Script& script, const std::string& folder) {
    Files::MakeFolders(folder).OrThrow();
    script.RunLine("enter");
    // Holdings of a player some hours in.
    for (const auto& [item, count] : {std::pair(ItemId::kDiamonds, 4860),
                                      {ItemId::kSupplies, 32000},
                                      {ItemId::kMedals, 240},
                                      {ItemId::kBuildLevelMaterial, 12},
                                      {ItemId::kBuildPositionMaterial, 9}})
        script.RunLine(Format("send AddItem {0} {1}", item, count));
    script.RunLine("wait 1");

    const Rect screen = ScreenRect();
    std::vector<std::string> faults;
    for (const std::string_view name : UIManager::RegisteredClasses()) {
        if (std::ranges::find(kLeftOut, name) != std::end(kLeftOut))
            continue;
        const size_t errorsBefore = script.GetDriver().Errors().size();
        // Opens a window, and waits until it is shown; null, noting why, if it is not.
        const auto open = [&](std::string_view opened, const WindowPtr& parent) -> WindowPtr {
            WindowPtr window = UIManager::OpenWindow(opened, parent, ParamsOf(opened));
            if (!window) {
                faults.push_back(Format("{0}: cannot be opened", opened));
                return nullptr;
            }
            try {
                script.GetDriver().WaitUntil([&] { return window->IsShown(); }, kLongestOpening, Format("{0}", opened));
            } catch (const Failure& failure) {
                faults.push_back(Format("{0}: {1}", opened, failure.what()));
                UIManager::CloseWindow(window);
                return nullptr;
            }
            if (const auto box = std::dynamic_pointer_cast<dialog_wnd>(window))
                box->ShowDialog(RenderAPI::GetTextByLanId(TextId::kRestartQuestion),
                                std::vector{RenderAPI::GetTextByLanId(TextId::kRestartKeep),
                                            RenderAPI::GetTextByLanId(TextId::kRestartConfirm)},
                                nullptr);
            return window;
        };
        WindowPtr frame;
        if (std::ranges::find(kInFrame, name) != std::end(kInFrame) && !(frame = open(kFrame, nullptr)))
            continue;
        const WindowPtr window = open(name, frame);
        if (!window) {
            if (frame)
                UIManager::CloseWindow(frame);
            continue;
        }
        script.GetDriver().Wait(kEntrance);
        script.GetDriver().Shot(Files::Join(folder, Format("{0}.png", name)));
        for (const std::string& fault : Inspect(*window->GetWindowObj(), screen))
            faults.push_back(Format("{0}: {1}", name, fault));
        const std::vector<std::string>& errors = script.GetDriver().Errors();
        for (size_t i = errorsBefore; i < errors.size(); ++i)
            faults.push_back(Format("{0}: logged \"{1}\"", name, errors[i]));
        UIManager::CloseWindow(frame ? frame : window);
        script.GetDriver().Wait(1);
    }
    if (faults.empty())
        return {};
    return Failure("{0} faults:\n  {1}", faults.size(), Join(faults, "\n  "));
}

} // namespace spire
