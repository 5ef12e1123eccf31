/*
 * Keeps scene objects in step with restriction lists. Each binding enters a shared list when
 * created and leaves it when destroyed; the updater, made on demand, refreshes the whole list
 * after a slot installs an item. UpdateRestriction evaluates the list and calls the subclass's
 * ApplyNewValue only on a change or when forced.
 */
#include "rooms/scene/restriction_binding.h"

#include <algorithm>

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "rooms/slots_controller.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(RestrictionBinding, Component) {
    FIELD(Restriction);
    FIELD(Invert);
}

DESCRIBE(ActiveRestrictionBinding, RestrictionBinding) {}

DESCRIBE(AnimatorRestrictionBinding, RestrictionBinding) {
    FIELD(Parameter);
}

DESCRIBE(SwitchActiveRestrictionBinding, RestrictionBinding) {
    FIELD(TrueObject);
    FIELD(FalseObject);
}

DESCRIBE(SwitchMaterialRestrictionBinding, RestrictionBinding) {
    FIELD(TrueMaterial);
    FIELD(FalseMaterial);
}

/// Lives to pass the slots' news on to the bindings.
class RestrictionBindingsUpdater final : public virtual Object {
    void Setup() override {
        _slots->SlotInstalled.Subscribe(this, [] { RestrictionBinding::UpdateAll(); });
    }

    Inject<SlotsController> _slots;
};

namespace {

struct LiveBindings {
    std::vector<Weak<RestrictionBinding>> All;
};

std::vector<Weak<RestrictionBinding>>& Live() {
    return GameLocal<LiveBindings>().All;
}

} // namespace

const std::vector<Weak<RestrictionBinding>>& RestrictionBinding::Bindings() {
    return Live();
}

void RestrictionBinding::UpdateAll() {
    // A copy, because applying a value can switch objects on and so create bindings, which would
    // change the live list during the loop. A binding that dies meanwhile is skipped by its empty
    // weak reference.
    const std::vector<Weak<RestrictionBinding>> snapshot = Live();
    for (const Weak<RestrictionBinding>& binding : snapshot)
        if (binding)
            binding->UpdateRestriction();
}

void RestrictionBinding::Register(const Ref<RestrictionBinding>& binding) {
    Live().emplace_back(binding);
}

void RestrictionBinding::Unregister(const Ref<RestrictionBinding>& binding) {
    // Sweeps out entries whose binding is already gone along with the given one.
    std::erase_if(Live(), [&](const Weak<RestrictionBinding>& each) { return !each || each.Get() == binding.Get(); });
}

void RestrictionBinding::OnCreate() {
    // Called for its effect: asking for the updater brings it into being, and with it the
    // subscription to the slots.
    _updater.Get();
    Register(this);
}

void RestrictionBinding::UpdateRestriction(bool force) {
    // Parsed at the first update and kept, so later changes to the Restriction text have no
    // effect. If parsing throws, nothing is cached and the next update tries again.
    if (!_cachedRestriction)
        _cachedRestriction = FromJson<RestrictionList>(Json::Parse(Restriction));
    // The inequality flips the result when Invert is set: a passing list gives true != true, which
    // is false.
    const bool value = RestrictionDefUtils::IsPasses(*_cachedRestriction) != Invert;
    // Before the first update _lastValue is empty and equals neither true nor false, so the first
    // value is applied even when it is false.
    if (_lastValue == value && !force)
        return;
    ApplyNewValue(value);
    // Stored after applying, so a value whose application throws is tried again at the next
    // update.
    _lastValue = value;
}

void ActiveRestrictionBinding::ApplyNewValue(bool value) {
    // The binding stays in the shared list while its object is inactive, since it leaves only on
    // destruction. That is how a later update can switch the object on again.
    Node()->SetActive(value);
}

void AnimatorRestrictionBinding::OnCreate() {
    // The base must run too, or the binding would not be registered and would miss the slots'
    // news.
    RestrictionBinding::OnCreate();
    _animator = Node()->GetComponent<Animator>();
}

void AnimatorRestrictionBinding::ApplyNewValue(bool value) {
    _animator->SetBool(Parameter, value);
}

void SwitchActiveRestrictionBinding::ApplyNewValue(bool value) {
    if (TrueObject)
        TrueObject->SetActive(value);
    // The two are opposites, and either may be left unset to switch just one object.
    if (FalseObject)
        FalseObject->SetActive(!value);
}

void SwitchMaterialRestrictionBinding::OnCreate() {
    RestrictionBinding::OnCreate();
    _renderer = Node()->GetComponent<Renderer>();
}

void SwitchMaterialRestrictionBinding::ApplyNewValue(bool value) {
    _renderer->Material = value ? TrueMaterial : FalseMaterial;
}

void InstallRoomScene(Container& container) {
    container.Bind<RestrictionBindingsUpdater>();
}

} // namespace TansyBrook
