#pragma once

#include "engine/net/WebTimeouts.h"
#include "engine/speech/CloudService.h"
#include "engine/speech/Translator.h"

namespace Engine {

// The cloud translation service: posts {"text":..,"source":..,"target":..} to its address with the
// key in the "X-Api-Key" header and answers with the reply's "translatedText". Failures as for the
// speech client.
class CloudTranslator final : public Translator {
public:
    explicit CloudTranslator(CloudService service, WebTimeouts timeouts = {})
        : service(std::move(service)), timeouts(timeouts) {}
    std::string_view name() const override { return "cloud translation"; }
    bool Supports(std::string_view, std::string_view) const override { return true; }
    void Translate(const std::string& text, const std::string& source, const std::string& target,
                   Answer answer) override;

private:
    CloudService service;
    WebTimeouts timeouts;
};

} // namespace Engine
