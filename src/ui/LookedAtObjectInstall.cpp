// The context menu forgets what the learner looks at when world objects ask it to.

#include "core/LookedAtObject.h"
#include "ui/ContextMenu.h"

namespace Velmora {

namespace {
[[maybe_unused]] const bool installed = [] {
    LookedAtObject::Install(&ContextMenu::UnsetLookingAt);
    return true;
}();
} // namespace

} // namespace Velmora
