#include "engine/core/Log.h"
#include "engine/input/ScreenCapture.h"
#include "script/ScriptStepRegistry.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Velmora {

namespace {

// screenshot FILE: saves the next drawn frame as a PNG file (a relative FILE is taken from the
// folder the program was started in). A run without a window draws nothing: the step says so in
// the log and goes on, so that a script runs the same either way.
class ScreenshotStep final : public ScriptStep {
public:
    explicit ScreenshotStep(std::filesystem::path file) : file(std::move(file)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        if (!requested) {
            requested = true;
            if (!Engine::ScreenCapture::available()) {
                Engine::Log::Warning("Script: no screenshot saved to " + file.string() +
                                     ": the run has no window.");
                return ScriptStepResult::Done();
            }
            // Shared with the request, which the window answers after it has drawn the frame.
            auto answer = outcome;
            Engine::ScreenCapture::CaptureScreenshot(file, 1,
                                                     [answer](const std::string& error) { *answer = error; });
        }
        if (!*outcome) return ScriptStepResult::Waiting();
        return (*outcome)->empty() ? ScriptStepResult::Done()
                                   : ScriptStepResult::Failed("the screenshot was not saved: " + **outcome);
    }
    std::string WaitingFor() const override { return "the screenshot " + file.string() + " to be saved"; }

private:
    std::filesystem::path file;
    bool requested = false;
    std::shared_ptr<std::optional<std::string>> outcome = std::make_shared<std::optional<std::string>>();
};

const bool registered = ScriptStepRegistry::Add(
    {"screenshot", "FILE", 1, 1, false, true,
     [](const std::vector<std::string>& arguments, std::string&) -> std::unique_ptr<ScriptStep> {
         return std::make_unique<ScreenshotStep>(std::filesystem::absolute(arguments[0]));
     }});

} // namespace

} // namespace Velmora
