#include "ui/FloatFromScript.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::FloatFromScript, Velmora::ReflectionValueGrabber, "Velmora.FloatFromScript") {
    type.Field("uiInput", &FloatFromScript::uiInput).Field("uiSlider", &FloatFromScript::uiSlider);
}

} // namespace Velmora
