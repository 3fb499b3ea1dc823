#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}

// Points earned or lost for a decision, with the explanation shown to the learner. Written in the
// scenario file as <score modifier="-2">rationale</score> inside the response or option it belongs to.
class Score {
public:
    std::int32_t score = 0;
    std::string rationale;

    Score& setScore(std::int32_t score, const std::string& rationale);

    // A missing node leaves the score as it is.
    void LoadFromXml(pugi::xml_node node);
    // A new <score> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;
    // Completion of the rationale's machine translation.
    void OnTranslationReady(const std::string& translated, const std::string& error);

    std::string ToString() const;
};

} // namespace Velmora
