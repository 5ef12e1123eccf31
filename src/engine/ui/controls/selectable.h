#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"

namespace Engine {

class Graphic;

/// The base of the controls: it can be switched off, and tints a graphic while it is pressed or off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Running, interactable, and not locked by a canvas group.
    bool CanInteract() const;

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;

    /// By default the graphic on the same object.
    Weak<Graphic> TargetGraphic;
    Color PressedTint{0.92f, 0.92f, 0.92f, 1};
    Color DisabledTint{1, 1, 1, 0.5f};

protected:
    void OnEnable() override { ShowPressed(false); }
    void OnDisable() override { ShowPressed(false); }

private:
    void ShowPressed(bool pressed);

    bool _interactable = true;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Does what a tap does, if the button can be used.
    void Click();
    void OnPointerClick(const Ref<PointerEventData>&) override { Click(); }
    void Validate() const override { ValidateActions(OnClick, *this); }

    Event<> Clicked;
    ActionList OnClick;
};

} // namespace Engine
