/*
 * Registers the whole-number grabber so that its input and slider references can be set by name.
 */
#include "ui/IntFromScript.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::IntFromScript, Velmora::ReflectionValueGrabber, "Velmora.IntFromScript") {
    type.Field("uiInput", &IntFromScript::uiInput).Field("uiSlider", &IntFromScript::uiSlider);
}

} // namespace Velmora
