// The one facade through which game logic touches what is on the screen. Nothing here fails on a missing control.
#pragma once

#include "config/Language.h"
#include "framework/events/RenderEvent.h"
#include "framework/util/NumberExtension.h"
#include "ui/facade/DataAPI.h"
#include "ui/facade/IHost.h"
#include "ui/facade/ObjectAPI.h"

namespace spire {

class Dropdown;
class Graphic;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
class UIArray;
class UIDraggable;

class RenderAPI : public ObjectAPI, public DataAPI {
public:
    // As a sound id: the default sound of that kind of control.
    static constexpr int kDefaultSound = INT32_MIN;

    static RenderEvent& GRenderEvent() { return RenderEvent::GetInstance(); }

    static void InitLanguage(int languageVer);
    // An id without a row reads as the id followed by ".". Arguments take the place of "{0}", "{1}" and so on.
    template <class... Arguments>
    static std::string GetTextByLanId(int lanId, const Arguments&... param) {
        return Language::Text(lanId, param...);
    }

    // As every window writes a large number: 1.23K, 45.60M.
    template <class Number>
    static std::string ToLargeNum(Number value) {
        return NumberExtension::ToLargeNum(value);
    }

    static void SetText(Text* txt, std::string_view text);
    static void SetText(InputField* txt, std::string_view text);
    template <class Control, class... Arguments>
    static void SetTextLan(const Control& txt, int lanId, const Arguments&... param) {
        SetText(txt, GetTextByLanId(lanId, param...));
    }
    static std::string GetText(const Text* txt);
    static std::string GetText(const InputField* txt);
    static Text* GetText(Target com, std::string_view path);

    // Each takes the place of all that listened to the control before. The sound plays before the action runs.
    static void AddButtonClick(Button* button, Action action, int soundId = kDefaultSound);
    static void AddToggleChanged(Toggle* toggle, std::function<void(int index, bool on)> action, int index,
                                 int soundId = kDefaultSound);
    static void AddSliderChanged(Slider* slider, std::function<void(float)> action);
    static void AddScrollbarChanged(ScrollView* scroll, std::function<void(float x, float y)> action);
    static void AddDrapDownChanged(Dropdown* dropdown, std::function<void(int)> action, int soundId = kDefaultSound);
    static void AddInputFieldChanged(InputField* field, std::function<void(const std::string&)> action);

    using DragCall = std::function<void(float x, float y)>;
    static void AddDragEvent(UIDraggable* draggable, DragCall begin, DragCall dragging, DragCall end);

    // Every animator on the target and on what is active below it fades over to the clip.
    static void PlayAnimation(Target com, std::string_view ani);
    static void SetGray(Target com, bool gray, bool withChildren);
    static void SetGray(Graphic* graphic, bool gray);
    // Leaves the array with exactly `count` items shown, cloning its template where there are too few.
    static void UIArrayCopy(UIArray* array, int count);

    static WindowPtr OpenWindow(const std::string& classEnum, const WindowPtr& parentName, Params param);
    static void CloseWindow(const WindowPtr& winClass);
    static std::any CallGameDllFunction(const std::string& func, const Params& data);

    // Goes in front of the login window's preference keys.
    static std::string GetWorkSpaceName() { return ""; }
    static void StartBackDownload();
    // `back` gets the reply, or a text that holds `WebRequestHelper::kErrorMarker`.
    static void WebRequest(std::string url, std::function<void(const std::string&)> back);

    static inline int m_GlobalSoundId_ButtonClick = 0;
    static inline int m_GlobalSoundId_ToggleChanged = 0;
    static inline int m_GlobalSoundId_DrapDownChanged = 0;
};

} // namespace spire
