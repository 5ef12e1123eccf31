// Components that let one button answer the back key. The latest to be shown is asked first.
#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

class BackButtonHandler;

/// Presses the click binding, or else the button, of its own object.
class ClickOnBackButton final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    KeyPressResult OnBackKey();

    Inject<IInputService> _inputService;
    Inject<BackButtonHandler> _backButtonHandler;
};

/// Clicks whatever a tap at its place would hit, so a pop-up that covers the button takes the key instead.
class RaycastClickOnBackButton final : public Component {
    void OnEnable() override { UpdateSubscription(); }
    void OnDisable() override { UpdateSubscription(); }
    /// A frame late, so that the key press that showed or hid the object is over.
    Task<> UpdateSubscription();
    KeyPressResult OnBackKey();

    Inject<IInputService> _inputService;
};

} // namespace TansyBrook
