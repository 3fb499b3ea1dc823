/*
 * Registers the hand sanitiser's type, with no fields of its own.
 */
#include "pharmacy/InteractiveHandSanitizer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Calyra::InteractiveHandSanitizer, Velmora::InteractiveSink, "Calyra.InteractiveHandSanitizer") {}
