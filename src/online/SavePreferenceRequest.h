/*
 * Declares the request that posts one preference; Create builds a form that matches the two
 * fields.
 */
#pragma once

#include "online/SimWebRequest.h"

#include <memory>
#include <string>

namespace Velmora {

// Stores one preference of the signed-in user on the service.
class SavePreferenceRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "save_preference";

    const std::string name;
    const std::string value;

    static std::shared_ptr<SavePreferenceRequest> Create(std::string url, std::string name,
                                                         std::string value);
    // Public because std::make_shared constructs from outside the class. The form is taken as
    // given, so a direct caller must fill it to match.
    SavePreferenceRequest(std::string url, std::string name, std::string value, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
