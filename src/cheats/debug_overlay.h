// The pieces of the debug overlay: the cheat button, the clock, the statistics and the interface switch of marketing
// mode. The overlay's template (UI/CheatsOverlay/DebugOverlay) places them.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

class ITimeProvider;

/// Opens a new menu at each tap; while the interface is hidden, a tap only brings it back.
class CheatButtonComponent final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    /// What the application's gesture and this button share: the interface back, or else a new menu.
    static void OpenMenuOrShowInterface(Container& container);

private:
    Inject<Container> _container;
};

/// The game clock, in the device's time zone, a second at a time.
class CheatTimeComponent final : public Component {
    DESCRIBED(CheatTimeComponent);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> Run(CancellationToken token);

    Weak<Engine::Text> _text;
    Inject<ITimeProvider> _time;
    CancellationSource _running;
};

/// Shows the stored statistics regime once the overlay has drawn a few frames.
class StatsOverlayController final : public Component {
    static constexpr int FramesBeforeRegime = 3;

    void OnCreate() override;
    Task<> ApplyStoredRegime();
};

/// Hides the interface for marketing shots; it does nothing outside marketing mode.
class GuiDisabler final : public Component {
    DESCRIBED(GuiDisabler);

public:
    void Switch();
    void SetCheatButtonAlpha(float alpha);
    bool IsActivated() const { return _activated; }

private:
    void OnCreate() override;

    Weak<SceneObject> _fpsCounter;
    Weak<SceneObject> _cheatButton;
    bool _activated = false;
};

} // namespace TansyBrook
