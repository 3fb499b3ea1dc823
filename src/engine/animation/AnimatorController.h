#pragma once

#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorParameter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An animation state machine as data: parameters and layers of states and transitions, read from
// an XML file under "animators/" in the content folder:
//
//   <animatorController>
//     <parameters>
//       <trigger name="Open"/> <bool name="Visible" default="true"/>
//       <float name="Speed" default="0"/> <int name="Mode" default="0"/>
//     </parameters>
//     <layer name="Base Layer" default="Idle" weight="1" mask="Spine">  mask: the bone whose subtree
//                                                                        the layer moves, else all
//       <state name="Idle" length="1" speed="1" loop="true"/>
//       <state name="Open" length="0.25">
//         <event time="0.25" function="OnOpened" argument="text"/>      or number="1.5"
//         <transition to="Idle" exitTime="1" duration="0.1" offset="0">
//           <condition mode="If" parameter="Visible"/>                  Greater, Less, Equals,
//         </transition>                                                  NotEqual take threshold=".."
//       </state>
//       <anyState><transition to="Open" canTransitionToSelf="false">...</transition></anyState>
//     </layer>
//   </animatorController>
//
// Lengths and durations are seconds, exit times and offsets normalised, event times seconds into
// the state. A layer's pose takes over from the layers before it by its weight (0 to 1). A faulty
// element is logged and left out; the rest still loads.
class AnimatorController {
public:
    // Nothing (logged) when the text is not a controller or no layer is usable.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view xml, std::string_view name);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // -1 when there is no parameter of that name.
    int FindParameter(std::string_view parameterName) const;
};

} // namespace Engine
