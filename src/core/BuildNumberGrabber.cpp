/*
 * Replaces a placeholder in the texts of one object with the build number when the component
 * starts.
 */
#include "core/BuildNumberGrabber.h"

#include "core/BuildInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::BuildNumberGrabber, Engine::Behaviour, "Velmora.BuildNumberGrabber") {}

namespace {
constexpr std::string_view placeholder = "%%buildnumber%%";

// The search resumes behind the inserted text, so a replacement is not scanned again. With "42",
// "v%%buildnumber%%" becomes "v42" and the next search begins at 3.
void ReplaceAll(std::string& text, std::string_view with) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + with.size()))
        text.replace(at, placeholder.size(), with);
}
} // namespace

// Covers the texts present on this object at that moment; a placeholder assigned later stays
// visible.
void BuildNumberGrabber::Start() {
    const std::string buildNumber = std::to_string(BuildInfo::buildNumber());
    // Plain and rich texts alike.
    for (Engine::Text* text : gameObject().GetComponents<Engine::Text>())
        ReplaceAll(text->text, buildNumber);
}

} // namespace Velmora
