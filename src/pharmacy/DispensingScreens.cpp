/*
 * Keeps the one installed finder in a function-local static, created on first use, so installing
 * works even during another file's static initialisation.
 */
#include "pharmacy/DispensingScreens.h"

#include <utility>

namespace Calyra {

namespace {
DispensingScreens::Finder& Installed() {
    static DispensingScreens::Finder finder;
    return finder;
}
} // namespace

DispensingScreen* DispensingScreens::Computer() {
    return Installed() ? Installed()() : nullptr;
}

DispensingScreens::Finder DispensingScreens::Install(Finder finder) {
    return std::exchange(Installed(), std::move(finder));
}

} // namespace Calyra
