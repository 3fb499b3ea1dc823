/*
 * Registers the resolution menu as a Menu, adding no fields or methods.
 */
#include "ui/ResolutionMenu.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Velmora::ResolutionMenu, Velmora::Menu, "Velmora.ResolutionMenu") {}
