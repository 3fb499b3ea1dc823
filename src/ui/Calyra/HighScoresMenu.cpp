/*
 * Registers the pharmacy edition's high-score menu as a type of its own, with no added fields.
 */
#include "ui/Calyra/HighScoresMenu.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Calyra::HighScoresMenu, Velmora::HighScoresMenu, "Calyra.HighScoresMenu") {}
