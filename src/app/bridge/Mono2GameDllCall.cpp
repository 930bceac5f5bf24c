/*
 * Runs debug commands by comparing the name in a chain of branches, each of which checks its own
 * arguments before acting. Values arrive type-erased, so `Argument` fetches them by position and
 * exact type, and a null from it ends the command.
 */
#include "app/bridge/Mono2GameDllCall.h"

#include "battle/driver/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "player/BagManager.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/func_open_wnd.h"

namespace spire {
namespace {

// Null, after an error line naming the command, when the value is missing or of another kind.
template <class T>
const T* Argument(const std::string& func, const Params& datas, size_t index) {
    // `any_cast` does not convert: an `int64_t` or a numeric string in place of an `int` counts as
    // the wrong kind.
    const T* value = index < datas.size() ? std::any_cast<T>(&datas[index]) : nullptr;
    if (!value)
        Log::Error("{0}: value {1} is missing or of the wrong kind", func, index);
    return value;
}

} // namespace

std::any Mono2GameDllCall::Call(const std::string& func, const Params& datas) {
    if (func == "AddItem") {
        const int* cfgId = Argument<int>(func, datas, 0);
        // The second value is looked at only if the first was good, so one bad call logs one
        // error. "AddItem" with 9002 and 500 gives item 9002, count 500.
        const int* count = cfgId ? Argument<int>(func, datas, 1) : nullptr;
        if (count) {
            if (!BattleManager::m_Battle)
                Log::Error("{0}: there is no bag before the game has been entered", func);
            else
                OnAddItem(*cfgId, *count);
        }
    } else if (func == "TestOpenFunc") {
        if (const int* feature = Argument<int>(func, datas, 0); feature && BattleManager::m_Battle) {
            auto& open = BattleManager::m_Battle->GetInputMessages().m_FuncOpen;
            // The lookup comes first because `operator[]` would add an entry for a feature that
            // the save does not list.
            if (open.count(*feature) > 0)
                open[*feature] = false;
            func_open_wnd::TestOpenFunc(*feature, nullptr);
        }
    } else if (func == "CloseGuide") {
        if (const bool* enable = Argument<bool>(func, datas, 0))
            GuideManager::GetInstance().SetEnable(*enable);
    } else if (func == "AddGuide") {
        if (const int* group = Argument<int>(func, datas, 0))
            GuideManager::GetInstance().Test(*group);
    } else if (func == "PrintGuide") {
        const std::string* path = Argument<std::string>(func, datas, 0);
        const SceneObject* control = path ? Scene::Find(*path) : nullptr;
        if (control)
            GuideManager::GetInstance().PrintGuide(*control);
        else
            Log::Warning("PrintGuide: there is no control \"{0}\"", path ? *path : "");
    } else {
        Log::Warning("there is no command \"{0}\"", func);
    }
    return {};
}

void Mono2GameDllCall::OnAddItem(int cfgId, int count) {
    BagManager::AddItem(cfgId, count);
}

} // namespace spire
