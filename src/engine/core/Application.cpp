/*
 * Keeps one program-wide quit flag that Quit sets and isQuitting reports; repeating the request
 * changes nothing and logs nothing more.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace Engine {

namespace {
bool quitting = false;
StaticReset reset{[] { quitting = false; }};
} // namespace

void Application::Quit() {
    if (quitting) return;
    quitting = true;
    Log::Info("Application::Quit::The application is quitting.");
}

bool Application::isQuitting() {
    return quitting;
}

} // namespace Engine
