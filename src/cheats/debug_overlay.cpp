/*
 * Runs the parts of the debug overlay, each as a component that starts its work in OnCreate or on
 * a tap. The clock and the statistics start tasks that nobody awaits, so each handles its own
 * exceptions. The button and the interface switch both act on the interface's visibility, and they
 * consult CheatWindow for the hidden state and for marketing mode. Scene objects are held weakly
 * and checked before use, since a template may lose them.
 */
#include "cheats/debug_overlay.h"

#include "cheats/cheat_window.h"
#include "cheats/commands/general_cheats.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "painting/screen/drawing_screen_disabler.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(CheatButtonComponent, Component) {}

DESCRIBE(CheatTimeComponent, Component) {
    FIELD_AS("Text", _text);
}

DESCRIBE(StatsOverlayController, Component) {}

DESCRIBE(GuiDisabler, Component) {
    FIELD_AS("FpsCounter", _fpsCounter);
    FIELD_AS("CheatButton", _cheatButton);
}

void CheatButtonComponent::OnPointerClick(const Ref<PointerEventData>&) {
    OpenMenuOrShowInterface(*_container);
}

void CheatButtonComponent::OpenMenuOrShowInterface(Container& container) {
    if (CheatWindow::UIHidden()) {
        // The flag and the visibility change together; with the flag left set, the next tap would
        // restore the interface again instead of opening the menu.
        CheatWindow::SetUIHidden(false);
        HideUICheat::SetUIVisibility(true);
        return;
    }
    container.Resolve<IWindowsService>()->GetScreen<CheatWindow>()->Activate();
}

void CheatTimeComponent::OnCreate() {
    _running = CancellationSource();
    // The loop runs on by itself after this call; OnDestroy ends it through the token.
    Run(_running.Token());
}

void CheatTimeComponent::OnDestroy() {
    _running.Cancel();
}

Task<> CheatTimeComponent::Run(CancellationToken token) {
    try {
        // A label that is gone ends the loop as well as a cancellation does.
        while (!token.IsCancelled() && _text) {
            const DateTime now = _time->GetUtcDateTime().ToLocalTime();
            _text->SetText(now.ToString("dd/MM/yy") + "\n" + now.ToString("HH:mm:ss"));
            co_await DelayRealtime(1, token);
        }
    } catch (const std::exception&) {
        // Cancelled, or the clock could not be read: the label keeps its last time.
    }
}

void StatsOverlayController::OnCreate() {
    ApplyStoredRegime();
}

Task<> StatsOverlayController::ApplyStoredRegime() {
    try {
        co_await DelayFrames(FramesBeforeRegime);
        // Writes back the value just read, because it is the setter that applies the regime to the
        // new overlay.
        SwitchDeviceStatsRegimeCheat::SetRegime(SwitchDeviceStatsRegimeCheat::Regime());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void GuiDisabler::OnCreate() {
    // The overlay is made when it is first shown, so marketing mode may have begun before it: it hides this button too.
    if (CheatWindow::ForMarketing())
        SetCheatButtonAlpha(0);
}

void GuiDisabler::Switch() {
    if (!CheatWindow::ForMarketing())
        return;
    // The first call turns the flag to true and hides the counter; the second turns it back and
    // shows it.
    _activated = !_activated;
    if (_fpsCounter)
        _fpsCounter->SetActive(!_activated);
    // A desktop window does not turn, so the screen's orientation is left alone.
    const std::vector<Ref<DrawingScreenDisabler>> drawing = Scene::Current().FindAll<DrawingScreenDisabler>();
    // Where a drawing screen exists, its first disabler takes over, and the general interface
    // switch below is left untouched.
    if (!drawing.empty()) {
        drawing.front()->Disable(!_activated);
        return;
    }
    HideUICheat::SetUIVisibility(!_activated);
}

void GuiDisabler::SetCheatButtonAlpha(float alpha) {
    if (!_cheatButton)
        return;
    // The colour is replaced whole, so any tint becomes white. At alpha 0 the button is
    // transparent, but its object stays active.
    if (const Ref<Graphic> image = _cheatButton->GetComponent<Graphic>())
        image->SetColor(Color(1, 1, 1, alpha));
    if (const Ref<Text> text = _cheatButton->GetComponentInChildren<Text>(true))
        text->SetColor(Color(1, 1, 1, alpha));
}

} // namespace TansyBrook
