/*
 * Keeps one list of screen sizes, which SetSupported replaces as a whole; supported returns a
 * reference to it, so a holder sees later changes.
 */
#include "engine/input/ScreenResolutions.h"

#include "engine/core/StaticResets.h"

#include <utility>

namespace Engine {

namespace {
std::vector<ScreenResolution> supportedResolutions;
StaticReset reset{[] { supportedResolutions.clear(); }};
} // namespace

const std::vector<ScreenResolution>& ScreenResolutions::supported() {
    return supportedResolutions;
}

void ScreenResolutions::SetSupported(std::vector<ScreenResolution> resolutions) {
    supportedResolutions = std::move(resolutions);
}

} // namespace Engine
