// The level label that floats over one tower, and follows it.
#pragma once

#include "ui/windows/UIAbstract.h"

namespace spire {

class Text;

// Opened with [tower id, the world point of its label, the label's text]; closes when its tower goes.
class tower_hud_wnd : public UIAbstract {
public:
    tower_hud_wnd() : UIAbstract(WindowLayer::Effect) {}

    int GetCareId() const { return m_CareId; }
    std::string GetLabel() const;

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnHudPosition(int id, float x, float y, float z);
    void OnHudLevel(int id, int level);
    void OnTowerDestroy(int id);
    void Place(Vec3 world);

    Handle<Text> m_Level;
    int m_CareId = 0;
};

} // namespace spire
