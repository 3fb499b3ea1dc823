/*
 * Registers the journal character with the engine's type registry, derived from Conversationalist.
 */
#include "scenario/ResponseFixture.h"

ENGINE_REGISTER_TYPE(Testing::JournalCharacter, Velmora::Conversationalist, "Testing.JournalCharacter") {}
