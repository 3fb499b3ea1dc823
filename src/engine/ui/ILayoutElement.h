#pragma once

namespace Engine {

// A component that tells layout groups and fitters the size its object wants. A negative value
// means "no opinion"; among the components of one object the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called children first, before the sizes are read, horizontal before vertical.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

} // namespace Engine
