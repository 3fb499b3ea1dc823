#pragma once

namespace Engine {

// A component that sets rectangles during the layout pass: its children's (a group) or its own
// (a self controller, which runs before the groups of the same object).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsSelf() const { return false; }
};

} // namespace Engine
