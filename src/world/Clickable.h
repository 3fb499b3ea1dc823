#pragma once

namespace Velmora {

// Something a look or a click acts on, such as a door or curtain opener.
class Clickable {
public:
    virtual ~Clickable() = default;
    virtual void Click() = 0;
};

} // namespace Velmora
