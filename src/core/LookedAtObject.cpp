#include "core/LookedAtObject.h"

#include <utility>

namespace Velmora {

namespace {
std::function<void()>& Installed() {
    static std::function<void()> forget;
    return forget;
}
} // namespace

void LookedAtObject::Forget() {
    if (Installed()) Installed()();
}

std::function<void()> LookedAtObject::Install(std::function<void()> forget) {
    return std::exchange(Installed(), std::move(forget));
}

} // namespace Velmora
