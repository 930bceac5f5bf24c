// The meta windows on a running battle over a new save, as the game has them after entering.
#pragma once

#include "battle/driver/BattleManager.h"
#include "framework/save/SaveManager.h"
#include "ui/common/WindowTest.h"

namespace spire {

class MetaWindowTest : public WindowTest {
protected:
    MetaWindowTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        m_Save->m_BattleData.m_MaxStage = 1;
    }
    ~MetaWindowTest() override { BattleManager::m_Battle = nullptr; }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

} // namespace spire
