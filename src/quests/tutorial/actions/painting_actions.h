// The actions of a lesson's graph that steer the open picture: its colours, how it may be painted, the search's next
// cell, the heat meter and a clean start (docs/tutorial.md). Each takes the painting as its state is entered and is
// done at once, but SetAvailablePaintRegimesAction, which holds its state.
#pragma once

#include "engine/graphs/fsm_variables.h"
#include "painting/view/paint_mode.h"

namespace TansyBrook {

/// Every cell of the open picture unpainted again and every colour full, with the progress saved.
class ClearPaintingDuringGameAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

/// The camera does not make its opening flight to the selected colour.
class DisableCoreGameInitialFocusAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

class SelectColorInCore final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    int ColorIdx = 0;
};

/// The palette scrolls to the colour.
class ScrollToColorInCoreAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    int ColorIdx = 0;
};

/// The colour search points at this cell next.
class SetSearchToolNextPixelIdAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    int PixelId = 0;
};

/// While set, mistakes do not cool the heat meter.
class SetHeatProgressFreezeErrorAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    Engine::FsmBool Freeze;
};

/// While its state lasts the picture takes only these ways of painting, such as taps alone; all come back as the state
/// is left, whatever they were before.
class SetAvailablePaintRegimesAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    TansyBrook::PaintMode PaintMode = TansyBrook::PaintMode::All;
};

} // namespace TansyBrook
