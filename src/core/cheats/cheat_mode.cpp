/*
 * Stores the testers' switches in one structure local to the running game, which every function
 * here reaches through State. The overlay switch is a property, so that others can observe it; the
 * rest are plain flags.
 */
#include "core/cheats/cheat_mode.h"

#include "runtime/objects/game_local.h"

namespace TansyBrook::CheatMode {

namespace {

struct Switches {
    bool IsEnabled = false;
    bool IsForMarketing = false;
    bool IsUIHidden = false;
    // The reference is constant, so followers keep the same property while its value changes.
    const Ref<Property<bool>> OverlayShown = New<Property<bool>>();
};

Switches& State() {
    return GameLocal<Switches>();
}

} // namespace

bool IsEnabled() {
    return State().IsEnabled;
}

void SetEnabled(bool enabled) {
    State().IsEnabled = enabled;
}

bool IsForMarketing() {
    return State().IsForMarketing;
}

void SetForMarketing(bool forMarketing) {
    State().IsForMarketing = forMarketing;
}

bool IsUIHidden() {
    return State().IsUIHidden;
}

void SetUIHidden(bool hidden) {
    State().IsUIHidden = hidden;
}

bool IsOverlayShown() {
    return State().OverlayShown->GetValue();
}

void SetOverlayShown(bool shown) {
    State().OverlayShown->SetValue(shown);
}

Ref<Property<bool>> OverlayShownProperty() {
    return State().OverlayShown;
}

} // namespace TansyBrook::CheatMode
