/*
 * Holds hand-set sizes that layout code reads through the ILayoutElement getters. The setters
 * share Change, which stores a value and requests a rebuild only if it differs. Enabling or
 * disabling the component requests one too, since a disabled element no longer counts in the
 * sizes.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Sizes set by hand for layout groups, over what the object's other components report (-1: none).
// Every setter marks the layout for rebuilding.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignore; }
    void SetIgnoreLayout(bool value) { Change(ignore, value); }

    float minWidth() const override { return sizes[0]; }
    float minHeight() const override { return sizes[1]; }
    float preferredWidth() const override { return sizes[2]; }
    float preferredHeight() const override { return sizes[3]; }
    float flexibleWidth() const override { return sizes[4]; }
    float flexibleHeight() const override { return sizes[5]; }
    int layoutPriority() const override { return priority; }
    void SetMinWidth(float value) { Change(sizes[0], value); }
    void SetMinHeight(float value) { Change(sizes[1], value); }
    void SetPreferredWidth(float value) { Change(sizes[2], value); }
    void SetPreferredHeight(float value) { Change(sizes[3], value); }
    void SetFlexibleWidth(float value) { Change(sizes[4], value); }
    void SetFlexibleHeight(float value) { Change(sizes[5], value); }
    void SetLayoutPriority(int value) { Change(priority, value); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <typename T> void Change(T& stored, T value) {
        // Setting an equal value again, even every frame, costs no layout pass.
        if (stored == value) return;
        stored = value;
        SetDirty();
    }
    void SetDirty();

    bool ignore = false;
    // In the order of the getters above, width before height in each pair. A negative entry
    // abstains, so other components' values stand.
    float sizes[6] = {-1.f, -1.f, -1.f, -1.f, -1.f, -1.f};
    // Beats a proposal of priority 0 even when that one is larger.
    int priority = 1;
};

} // namespace Engine
