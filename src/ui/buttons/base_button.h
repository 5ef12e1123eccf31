#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

/// The base of the components that make a press visible. What a press does is wired up separately.
class BaseButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) final;
    void OnPointerUp(const Ref<PointerEventData>& event) final;

protected:
    /// False under a canvas group that is not interactable, and while the element on its object is locked.
    bool CanInteract() const;

    virtual void ShowPress() = 0;
    /// Follows every press that was shown, even when the button has been locked in between.
    virtual void ShowRelease(bool wasDragged) = 0;
    void OnDisable() override;

private:
    bool _showsPress = false;
};

/// Shrinks a little under the finger and pops back.
class DefaultAnimatedButton : public BaseButton {
public:
    bool IsPressed() const { return _isPressed; }

    /// Keeps the pressed scale against anything else that animates the object.
    bool HoldPressedState = false;

private:
    void ShowPress() override;
    void ShowRelease(bool wasDragged) override;
    void LateUpdate() override;

    bool _isPressed = false;
};

} // namespace TansyBrook
