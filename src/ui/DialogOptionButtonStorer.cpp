/*
 * Registers the component that links a button to its option, with no fields.
 */
#include "ui/DialogOptionButtonStorer.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DialogOptionButtonStorer, Engine::Behaviour,
                     "Velmora.DialogOptionButtonStorer") {}

} // namespace Velmora
