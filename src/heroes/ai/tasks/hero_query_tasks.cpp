/*
 * Answers the behaviour tree's questions about its own hero, from the HeroView on the tree's owner
 * and from the hero volume manager. The type check looks the view up once at the start, while the
 * volume tasks require it at each read and write what they find into a tree variable.
 */
#include "heroes/ai/tasks/hero_query_tasks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "heroes/view/hero_view.h"
#include "heroes/volumes/hero_volume.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

DESCRIBE_BT_PARAMETER(BtStrings)

DESCRIBE(HeroAI::HaveHeroType, BtConditionTask) {
    FIELD(Types);
}

DESCRIBE(HeroAI::GetHeroVolume, BtActionTask) {
    FIELD(VolumeKeyVariable);
}

DESCRIBE(HeroAI::GetAllHeroVolumes, BtActionTask) {
    FIELD(VolumeKeyVariable);
}

Ref<HeroView> RequireHeroView(const SceneObject& hero) {
    const Ref<HeroView> view = hero.GetComponent<HeroView>();
    if (!view)
        throw std::logic_error(fmt::format("'{}' has no HeroView", hero.Name()));
    return view;
}

std::optional<std::string> HaveHeroType::OnInit() {
    _view = Owner()->GetComponent<HeroView>();
    if (!_view)
        return fmt::format("'{}' has no HeroView to know its type by.", Owner()->Name());
    return std::nullopt;
}

// The view is held weakly, so a view that has gone since OnInit makes the check false.
bool HaveHeroType::OnCheck() {
    const Ref<HeroView> view = _view;
    return view && Types && std::ranges::find(*Types, view->Type) != Types->end();
}

// Called on execution and again on each update. Returning without EndAction while there is no
// manager is what keeps the task running until one appears.
void GetHeroVolume::TryRead() {
    const Ref<HeroVolumeManager> volumes = _heroVolumeManager.Get();
    if (!volumes)
        return;
    const Ref<HeroVolume> volume = volumes->GetVolume(*RequireHeroView(*Owner()));
    VolumeKeyVariable.Set(Blackboard(), volume ? volume->Key() : std::string());
    EndAction(true);
}

// Unlike GetHeroVolume this does not wait for a manager. Standing in no volume is still a success
// and stores an empty list.
void GetAllHeroVolumes::OnExecute() {
    const Ref<HeroVolumeManager> volumes = _heroVolumeManager.Get();
    if (!volumes)
        throw std::logic_error("There are no hero volumes to look the hero up in.");
    std::vector<std::string> keys;
    for (const Ref<HeroVolume>& volume : volumes->GetVolumes(*RequireHeroView(*Owner())))
        keys.push_back(volume->Key());
    VolumeKeyVariable.Set(Blackboard(), std::move(keys));
    EndAction(true);
}

} // namespace TansyBrook::HeroAI
