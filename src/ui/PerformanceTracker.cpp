/*
 * Counts frames in timed windows and acts when a window closes. Start launches a coroutine that
 * switches counting on after a delay; Update then adds up frames and time, and EndWindow refreshes
 * the label and compares this window's rate with the previous one. Two poor windows in a row lead
 * to a confirm box, and its yes answer starts a second coroutine that waits for the box to go
 * before opening the graphics settings. The asked flag is written to the key-value store, so a
 * later start can read it back.
 */
#include "ui/PerformanceTracker.h"

#include "core/DevicePrefsHelper.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/GraphicsSettingsMenu.h"
#include "ui/Menu.h"

#include <cstdlib>
#include <string_view>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PerformanceTracker, Engine::Behaviour, "Velmora.PerformanceTracker") {
    type.Field("updateRate", &PerformanceTracker::updateRate)
        .Field("graphicsSettingsMenu", &PerformanceTracker::graphicsSettingsMenu)
        .Field("minAcceptedFrameRate", &PerformanceTracker::minAcceptedFrameRate)
        .Field("fpsLabel", &PerformanceTracker::fpsLabel)
        .Method("StartCounting", &PerformanceTracker::StartCounting);
}

namespace {
constexpr std::string_view HasAskedKey = "hasAsked";
} // namespace

void PerformanceTracker::Start() {
    hasAsked = DevicePrefsHelper::GetIntOrDefault(HasAskedKey, 0) == 1;
    isCounting = false;
    StartCoroutine(StartCountingLater());
}

Engine::Routine PerformanceTracker::StartCountingLater() {
    co_await Engine::WaitForSeconds(StartDelaySeconds);
    StartCounting();
}

void PerformanceTracker::Update() {
    if (!isCounting) return;
    ++frameCount;
    dt += Engine::Time::deltaTime();
    // The default updateRate of 0.2 gives windows of 5 seconds; a higher rate gives shorter ones.
    const float window = 1.f / updateRate;
    if (dt <= window) return;
    // The whole accumulated time counts; the excess is carried into the next window.
    fps = static_cast<float>(frameCount) / dt;
    frameCount = 0;
    dt -= window;
    EndWindow();
}

void PerformanceTracker::EndWindow() {
    if (Engine::Text* label = fpsLabel.Get()) label->text = GroupedDigits(Engine::Mathf::RoundToInt(fps));
    // lastPeriodFps still holds the previous window here, so it must be overwritten only after
    // this check. With a minimum of 15, rates of 12 and 14 ask at the second window, while 12, 20,
    // 14 does not. The starting value of 100 keeps the first window from asking alone.
    if (!hasAsked && graphicsSettingsMenu && fps < minAcceptedFrameRate &&
        lastPeriodFps < minAcceptedFrameRate)
        Ask();
    lastPeriodFps = fps;
}

void PerformanceTracker::Ask() {
    // Stored before the box opens, so the question counts as asked even if it is never answered.
    Engine::KeyValueStore::SetInt(HasAskedKey, 1);
    Engine::KeyValueStore::Save();
    hasAsked = true;
    // The box may be answered after this tracker is gone, so the callback holds a Ref and looks
    // the tracker up again.
    const Engine::Ref<PerformanceTracker> self(this);
    Menu::OpenConfirmBox(
        "ConfirmBox/Poor Performance Title", "ConfirmBox/Poor Performance Message", "ConfirmBox/Yes Label",
        "ConfirmBox/No Label",
        [self] {
            if (PerformanceTracker* tracker = self.Get())
                tracker->StartCoroutine(tracker->OpenGraphicsSettingsOnceTheQuestionCloses());
        },
        [] {});
}

Engine::Routine PerformanceTracker::OpenGraphicsSettingsOnceTheQuestionCloses() {
    // The question goes back to the menu it was asked over only once its canvas has closed; the
    // graphics settings open from that menu, not from the closing question.
    const Engine::Ref<ConfirmDialogBox> question = ConfirmDialogBox::instance;
    // Capturing the local by reference works because it lives in the coroutine's frame, which is
    // kept across the wait.
    auto questionGone = [&question] {
        const Menu* box = question.Get();
        return !box || (!box->isOpen && !box->hasPendingMenu());
    };
    co_await Engine::WaitUntil(questionGone);
    // Looked up only after the wait, since the menu may have gone in the meantime.
    GraphicsSettingsMenu* graphics = graphicsSettingsMenu.Get();
    if (!graphics) co_return;
    if (Menu* current = Menu::currentlyOpen.Get())
        current->openSubMenu("GraphicsSettingsMenu");
    else
        graphics->open(true);
}

std::string PerformanceTracker::GroupedDigits(std::int32_t value) {
    // Widened before llabs so that the lowest 32-bit value, whose magnitude doesn't fit in 32
    // bits, can be negated.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: in 12345, i = 2 leaves
        // three, giving "12,345". The i > 0 test keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

} // namespace Velmora
