// The steps that the battle's windows and the windows over it add to the tutorial: the lessons of the first three
// stages, the step that points at each feature as it opens, and the steps inside the feature's own windows.
#pragma once

#include "framework/save/FuncId.h"
#include "screens/tutorial/GuideManager.h"

#include <vector>

namespace spire {

class GuideSteps {
public:
    // A button that a step points at once its feature is open and its group has come.
    struct FeatureStep {
        int step;
        FuncId feature;
        Handle<SceneObject> target;
        // The battle waits while the step is shown.
        bool pause;
        // The battle goes on once the button has been pressed.
        bool resume = false;
        // Run before the step is queued, to ready what the step shows.
        Action prepare = nullptr;
        int delayMs = 0;
    };

    // The lessons of stages 1 to 3, while their group is current: buy towers, merge them, put them to fight.
    // `buyButton` is the head-up display's, and `canBuy` tells whether the purse holds a tower's price.
    static void RunStageTutorial(int stage, const Component* buyButton, const std::function<bool()>& canBuy);

    // The window `owner` has these buttons, until it withdraws them. A step whose feature opens, or is open already
    // when its group comes (after a restart, or when the features opened in another order), is shown at once.
    static void Offer(const void* owner, std::vector<FeatureStep> steps);
    static void Withdraw(const void* owner);
    // Looks at the offered steps again; `featureId` 0 takes every feature that is open.
    static void Check(int featureId);

    // Points a step at a control, when the step's group is current; `pause` holds the battle while it is shown. The
    // hole follows the control, since a window that has just opened lays itself out over its first frames. True
    // when the step was queued.
    static bool PointAt(int step, const SceneObject* target, bool pause, bool update = true);
    static bool PointAt(int step, const Component* target, bool pause, bool update = true) {
        return PointAt(step, target ? &target->GetObject() : nullptr, pause, update);
    }
    // As `PointAt`, for a button that is shown only when it can be used.
    static bool PointAtShown(int step, const Component* target, bool pause) {
        return target && target->GetObject().IsActive() && PointAt(step, target, pause);
    }

    // The lesson of `step` has nothing left to show, its one-time gift spent already (a restart after the tap, or
    // the player's own hand): its group ends, so that the later lessons still come.
    static void EndGroupOf(int step);

    static Handle<SceneObject> ObjectOf(const Component* control) { return control ? &control->GetObject() : nullptr; }
    // Whether the save holds the feature as open.
    static bool IsOpen(FuncId feature);
};

} // namespace spire
