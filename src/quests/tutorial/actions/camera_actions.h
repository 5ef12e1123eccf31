// Tutorial actions that move a camera to what the lesson is about: the rooms' camera onto an anchor, the painting's
// onto a cell or back to the whole picture; and keep the player from moving the painting's camera meanwhile.
#pragma once

#include <string>

#include "engine/graphs/fsm_variables.h"
#include "quests/tutorial/actions/tutorial_action.h"

namespace TansyBrook {

class GalleryCamera;
class IImagePlacement;

/// Places the rooms' camera at once so that the tween target of that id is in the middle. Nothing when there is no
/// such target. It does not finish.
class FocusCameraAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string TweenTargetId;

private:
    // Looked up as the state is entered, since only the rooms bind it.
    LazyInject<GalleryCamera> _camera;
};

/// Moves the painting's camera over the cell of that id, at that distance (half the view's height, in cells), and
/// finishes when the move has ended, unless the state was left meanwhile.
class FocusOnPixelAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    int PixelId = 0;
    float Distance = 10;
};

/// Moves the painting's camera back to the whole picture in `Duration` seconds. It does not finish.
class FocusOutAction final : public FsmStateAction {
public:
    void OnEnter() override;

    float Duration = 1;
};

/// Puts the world point in the middle of the painting's view, each coordinate rounded down, into `Offset`, and
/// finishes.
class SaveFocusedPixelAction final : public FsmStateAction {
public:
    void OnEnter() override;

    FsmVector2 Offset;
};

/// While its state lasts, the player cannot pan or zoom the picture; leaving the state, the cancel included, gives the
/// camera back.
class DisableImagePlacementControlAction final : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Weak<IImagePlacement> _locked;
};

} // namespace TansyBrook
