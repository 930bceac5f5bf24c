// What the floors below `app` need of the host component.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace spire {

class SceneObject;
class UIAbstract;

// The values of a string command or of a window's opening. Texts are `std::string`s.
using Params = std::vector<std::any>;
using WindowPtr = std::shared_ptr<UIAbstract>;

class IHost {
public:
    // Only while the host exists, which is as long as the game logic does.
    static IHost& Get();
    static bool Exists() { return s_Host != nullptr; }

    // The parent of the battle's towers, monsters and effects.
    virtual SceneObject& HostObject() = 0;

    // An unknown command does nothing, and gives an empty value.
    virtual std::any CallGameDllFunction(const std::string& func, const Params& data) = 0;
    virtual WindowPtr OpenWindow(const std::string& classEnum, const WindowPtr& parent, Params param) = 0;
    virtual void CloseWindow(const WindowPtr& winClass) = 0;

protected:
    virtual ~IHost() = default;

    static inline IHost* s_Host = nullptr;
};

} // namespace spire
