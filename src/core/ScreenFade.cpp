/*
 * Forwards fade calls to an installed pair of functions, answering false for one that is empty.
 */
#include "core/ScreenFade.h"

#include <utility>

namespace Velmora {

namespace {
ScreenFade::Port& Installed() {
    // Created on first use, so installing during static initialisation works.
    static ScreenFade::Port port;
    return port;
}
} // namespace

bool ScreenFade::Available() {
    return Installed().available && Installed().available();
}

bool ScreenFade::Start(bool toBlack, float speed) {
    return Installed().start && Installed().start(toBlack, speed);
}

ScreenFade::Port ScreenFade::Install(Port port) {
    return std::exchange(Installed(), std::move(port));
}

} // namespace Velmora
