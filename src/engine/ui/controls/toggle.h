#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

class Toggle;

/// Lets at most one of its toggles be on. They are those below it, and those that name it.
class ToggleGroup : public Component {
public:
    /// The running toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;

    /// Whether a tap on the toggle that is on turns it off.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Weak<Toggle>> _toggles;
};

/// A switch that a tap flips.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    Event<bool> ValueChanged;
    /// Objects that are active only while it is on, and only while it is off.
    Weak<SceneObject> WhenOn;
    Weak<SceneObject> WhenOff;
    /// By default the nearest one above.
    Weak<ToggleGroup> Group;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowState();

    bool _isOn = false;
};

} // namespace Engine
