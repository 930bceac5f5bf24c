#include "app/bridge/Mono2GameDllCall.h"

#include "app/wiring/StandIns.h"
#include "battle/driver/BattleManager.h"
#include "engine/core/Log.h"
#include "player/BagManager.h"
#include "screens/tutorial/func_open_wnd.h"

namespace spire {
namespace {

// Null, after an error line naming the command, when the value is missing or of another kind.
template <class T>
const T* Argument(const std::string& func, const Params& datas, size_t index) {
    const T* value = index < datas.size() ? std::any_cast<T>(&datas[index]) : nullptr;
    if (!value)
        Log::Error("{0}: value {1} is missing or of the wrong kind", func, index);
    return value;
}

} // namespace

std::any Mono2GameDllCall::Call(const std::string& func, const Params& datas) {
    if (func == "AddItem") {
        const int* cfgId = Argument<int>(func, datas, 0);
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
            if (open.count(*feature) > 0)
                open[*feature] = false;
            func_open_wnd::TestOpenFunc(*feature, nullptr);
        }
    } else if (func == "CloseGuide") {
        if (const bool* enable = Argument<bool>(func, datas, 0))
            StandIns::m_EnableGuide = *enable;
    } else if (func == "AddGuide" || func == "PrintGuide") {
        Log::Warning("{0}: the tutorial has no test steps in this build", func);
    } else {
        Log::Warning("there is no command \"{0}\"", func);
    }
    return {};
}

void Mono2GameDllCall::OnAddItem(int cfgId, int count) {
    BagManager::AddItem(cfgId, count);
}

} // namespace spire
