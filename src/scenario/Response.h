#pragma once

#include <string>

namespace Velmora {

// One scripted reaction of a scenario to an event.
class Response {
public:
    virtual ~Response() = default;

    // `context` is the triggering event as words, such as "sink use" for the player using the sink.
    virtual void Fire(const std::string& context) = 0;
};

} // namespace Velmora
