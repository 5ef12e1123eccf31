/*
 * Keeps the tint of a graphic in step with whether a control is pressed or switched off, and turns
 * a click on a usable button into its actions.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(Selectable, Component) {
    ACCESSOR(Interactable);
    FIELD(TargetGraphic);
    FIELD(PressedTint);
    FIELD(DisabledTint);
}

DESCRIBE(Button, Selectable) {
    FIELD(OnClick);
    COMMAND(Click);
}

void Selectable::SetInteractable(bool interactable) {
    // The new state is stored before ShowPressed reads it. A control that is not running gets its
    // tint in OnEnable.
    if (std::exchange(_interactable, interactable) != interactable && IsRunning())
        ShowPressed(false);
}

bool Selectable::CanInteract() const {
    return IsRunning() && _interactable && CanvasGroup::AllowsInteraction(*Node());
}

void Selectable::OnPointerDown(const Ref<PointerEventData>&) {
    ShowPressed(CanInteract());
}

void Selectable::OnPointerUp(const Ref<PointerEventData>&) {
    ShowPressed(false);
}

void Selectable::ShowPressed(bool pressed) {
    if (const Ref<Graphic> graphic = TargetGraphic ? Ref(TargetGraphic) : Node()->GetComponent<Graphic>())
        graphic->SetTint(!_interactable ? DisabledTint : pressed ? PressedTint : Color::White());
}

void Button::Click() {
    if (!CanInteract())
        return;
    // The listed actions run before the subscribers of Clicked.
    RunActions(OnClick, *this);
    Clicked.Raise();
}

} // namespace Engine
