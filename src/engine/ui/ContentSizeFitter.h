#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

// Sizes its own rectangle to its layout size (for instance a group's, or a text's).
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

    void SetDirty();
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
};

} // namespace Engine
