// The tutorial's steps that the code points at controls of windows, checked against the step table and the windows'
// templates.
#pragma once

#include "bake/source/ContentFolder.h"

#include <span>
#include <string>
#include <vector>

namespace spire {

// One place where the code points a step at a control.
struct GuidePointer {
    // As in the checkout, such as "src/screens/meta/shop/shop_wnd.cpp", and the line of the call.
    std::string file;
    int line = 0;
    int step = 0;
    // The class whose code points, which names the template, and the control's name in it.
    std::string window;
    std::string control;
};

// The pointers that the code below `folder` of the checkout `root` writes with a step number and a view's control:
// `GuideSteps::PointAt(step, view.m_control, ...)`, `PointAtShown` alike, and the offered
// `{step, feature, GuideSteps::ObjectOf(view.m_control), ...}`.
std::vector<GuidePointer> FindGuidePointers(const std::string& root, std::string_view folder);

// Throws a `Failure` naming the code's file and line when a pointer's step has no row in t_guideBean, its window no
// template, the template no control of that name, or when the step ends on a tap that the control does not take.
void CheckGuidePointers(const std::string& contentFolder, const Content& content,
                        std::span<const GuidePointer> pointers);

// Throws a `Failure` naming the step's line in t_guideBean for a step of a group after the first that no code below
// `folder` names by its number, so that nothing ever queues it.
void CheckGuideStepsNamed(const std::string& root, std::string_view folder, const std::string& contentFolder);

} // namespace spire
