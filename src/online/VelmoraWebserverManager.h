#pragma once

#include "online/WebserverManager.h"

#include <string>

namespace Velmora {

// The platform edition's web server manager; its service address is a setting of the scene data.
class VelmoraWebserverManager : public WebserverManager {
public:
    // The local service on its usual port until the edition's scene data names a hosted one.
    std::string productionServerUrl = "http://127.0.0.1:8080/";

    std::string ProductionServerUrl() const override { return productionServerUrl; }
};

} // namespace Velmora
