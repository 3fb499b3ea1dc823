/*
 * Posts one name/value preference to the service and reacts to the reply. Create fills the form
 * and the object's own copies from the same strings, so the lines logged after a 200 name exactly
 * what was posted.
 */
#include "online/SavePreferenceRequest.h"

#include "core/SessionActions.h"
#include "engine/core/Log.h"

namespace Velmora {

std::shared_ptr<SavePreferenceRequest> SavePreferenceRequest::Create(std::string url, std::string name,
                                                                     std::string value) {
    Engine::WebForm form;
    // The form is filled before the strings are moved into the request below; after the move they
    // could be empty.
    form.AddField("name", name);
    form.AddField("value", value);
    return std::make_shared<SavePreferenceRequest>(std::move(url), std::move(name), std::move(value),
                                                   std::move(form));
}

SavePreferenceRequest::SavePreferenceRequest(std::string url, std::string name, std::string value,
                                             Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)), name(std::move(name)),
      value(std::move(value)) {}

void SavePreferenceRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 403:
        Engine::Log::Info("Not logged in: could not save preference");
        break;
    case 200:
        Engine::Log::Info("SavePreferenceRequest::HandleResponse Preference saved: " + name + ": " + value);
        SessionActions::Log("saved preference", name + ": " + value);
        break;
    default:
        // Statuses other than 200 and 403 go to the inherited handler.
        DefaultHandler(reply);
        break;
    }
}

} // namespace Velmora
