// Keeps a text showing a time in whole seconds.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace spire {

class Text;

class GameTimeCtrl : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Handle<Text> m_Text;
    // Real seconds between two looks at the time.
    float m_UpdateInterval = 1;
    // Gives milliseconds.
    std::function<int()> m_TextGetter;
    // With "{0}" for the seconds. Empty shows them alone.
    std::string m_TextFormat;

private:
    std::optional<int> m_LastTime;
    double m_LastUpdateTime = 0;
};

} // namespace spire
