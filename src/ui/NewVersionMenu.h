#pragma once

#include "ui/Menu.h"

#include <memory>

namespace Velmora {

class CurrentVersionRequest;

// Offers a newer build of the application. Created with the main menu, before anyone signs in; the
// version check it sends opens it when the service has a newer build.
class NewVersionMenu : public Menu {
public:
    std::shared_ptr<CurrentVersionRequest> currentVersionRequest;

    void Awake() override;
    void CheckForUpdate();
    // Bound to the download button.
    void GetNewVersion();
};

} // namespace Velmora
