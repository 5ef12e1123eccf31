/*
 * Keeps a map from ids to nodes, which components join when enabled and leave when disabled. Get
 * looks nodes up for other code, and an anchor uses it to place itself.
 */
#include "ui/flow/tween_target.h"

#include <map>

#include "engine/scene/scene_object.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

// The transparent comparator lets a string_view be looked up without building a string.
struct TargetsById : std::map<std::string, Weak<SceneObject>, std::less<>> {};

} // namespace

DESCRIBE(TweenTarget, Component) {
    FIELD(Id);
}

Ref<SceneObject> TweenTarget::Get(std::string_view id) {
    const auto& targets = GameLocal<TargetsById>();
    const auto found = targets.find(id);
    return id.empty() || found == targets.end() ? nullptr : Ref(found->second);
}

bool TweenTarget::Exists(std::string_view id) {
    // Tests the key alone, without looking at the node stored under it.
    return GameLocal<TargetsById>().contains(id);
}

void TweenTarget::Add(const std::string& id, const Ref<SceneObject>& node) {
    GameLocal<TargetsById>()[id] = node;
}

void TweenTarget::Remove(const std::string& id, const Ref<SceneObject>& node) {
    auto& targets = GameLocal<TargetsById>();
    if (const auto found = targets.find(id); found != targets.end() && found->second == node)
        targets.erase(found);
}

void TweenTarget::UpdateId(std::string newId) {
    if (!IsRunning())
        return;
    // The old id must be unlisted before Id changes, as OnDisable erases whatever Id holds. The
    // qualified calls bypass overrides in derived classes.
    TweenTarget::OnDisable();
    Id = std::move(newId);
    TweenTarget::OnEnable();
}

void TweenTarget::OnEnable() {
    if (!Id.empty())
        Add(Id, Node());
}

void TweenTarget::OnDisable() {
    if (!Id.empty())
        GameLocal<TargetsById>().erase(Id);
}

DESCRIBE(TweenTargetAnchor, Component) {
    FIELD(TargetId);
}

void TweenTargetAnchor::OnEnable() {
    // The position is copied once per enabling; without a target the node stays put.
    if (const Ref<SceneObject> target = TweenTarget::Get(TargetId))
        Node()->SetPosition(target->Position());
}

} // namespace TansyBrook
