/*
 * Flips a switch on a tap, shows its state by activating objects, and turns off the others in its
 * group when it goes on. Toggles join the group's list while they are enabled.
 */
#include "engine/ui/controls/toggle.h"

#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(ToggleGroup, Component) {
    FIELD(AllowSwitchOff);
}

DESCRIBE(Toggle, Selectable) {
    ACCESSOR(IsOn);
    FIELD(WhenOn);
    FIELD(WhenOff);
    FIELD(Group);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const Weak<Toggle>& toggle) { return toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : Ref(*found);
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on)
        return;
    // This turns the others off first, so their ValueChanged comes before this one's.
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (IsRunning())
        ShowState();
}

void Toggle::OnPointerClick(const Ref<PointerEventData>&) {
    if (CanInteract() && !(_isOn && Group && !Group->AllowSwitchOff))
        SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (!Group)
        Group = Node()->GetComponentInParent<ToggleGroup>();
    if (Group)
        Group->_toggles.emplace_back(this);
    // Comes after joining the group, so a toggle enabled while on turns the others off.
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (Group)
        std::erase(Group->_toggles, this);
}

void Toggle::ShowState() {
    if (WhenOn)
        WhenOn->SetActive(_isOn);
    if (WhenOff)
        WhenOff->SetActive(!_isOn);
    if (!_isOn || !Group)
        return;
    // Goes over a copy, since SetIsOn raises events whose subscribers may enable or disable
    // toggles and so change the list.
    for (const Weak<Toggle>& other : std::vector(Group->_toggles)) {
        if (other && other != this)
            other->SetIsOn(false);
    }
}

} // namespace Engine
