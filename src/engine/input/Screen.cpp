/*
 * Holds the screen's size, dpi and full-screen flag in file-wide variables that the static setters
 * check and the getters return. A refused value leaves the old one in place, and the reset puts
 * all four back to their defaults.
 */
#include "engine/input/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

#include <string>

namespace Engine {

namespace {
constexpr int defaultWidth = 1920;
constexpr int defaultHeight = 1080;
constexpr float defaultDpi = 96.f;

int screenWidth = defaultWidth;
int screenHeight = defaultHeight;
float screenDpi = defaultDpi;
bool screenFullScreen = false;
StaticReset reset{[] {
    screenFullScreen = false;
    screenWidth = defaultWidth;
    screenHeight = defaultHeight;
    screenDpi = defaultDpi;
}};
} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Screen::SetSize::Refused a size of " + std::to_string(width) + " x " +
                   std::to_string(height) + ".");
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

bool Screen::fullScreen() {
    return screenFullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before the flag is set, so a refused size leaves full screen unchanged too.
    if (width < 1 || height < 1) {
        SetSize(width, height); // refused and logged there
        return;
    }
    screenFullScreen = fullScreen;
    SetSize(width, height);
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, for which >= is false, is refused as well.
    if (!(dpi >= 0.f)) {
        Log::Error("Screen::SetDpi::Refused a dpi of " + std::to_string(dpi) + ".");
        return;
    }
    screenDpi = dpi;
}

} // namespace Engine
