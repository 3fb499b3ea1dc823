#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Calyra {

// Asks for the dosage-form file's current version; a newer one than the stored file downloads the
// file again.
class GetDrugFormsVersionRequest : public Velmora::SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "products/forms_version";

    explicit GetDrugFormsVersionRequest(std::string url);

    void HandleResponse(const Engine::WebRequest& reply) override;

    // The version of a reply {"version": "N"}; none when it is not such a record with a whole number.
    static std::optional<std::int32_t> VersionOf(std::string_view json);
};

} // namespace Calyra
