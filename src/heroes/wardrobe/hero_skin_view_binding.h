// The dressing room's hero: a copy of the hero template named by one bound text, in the skin named by another.
#pragma once

#include <string>

#include "binding/property.h"
#include "binding/scene/binding.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroView;

/// Loads the hero in the background under its own node: a newer hero cancels the load, and a skin chosen meanwhile is
/// put on when the load ends. The copy keeps only what draws and dresses it.
class HeroSkinViewBinding final : public BaseBinding {
public:
    /// The paths of the hero's template key and of the skin id.
    std::string HeroPrefabPath;
    std::string SkinIdPath;

    /// Leaves the hero's pictures, animator, view and skin on and everything else off, at its parent's origin.
    static Ref<HeroView> PrepareHeroSceneObject(const Ref<SceneObject>& hero);

    /// None while no hero is shown.
    Ref<HeroView> ShownHero() const { return _hero; }
    bool IsLoading() const { return _isLoading; }

protected:
    void Bind() override;
    void Unbind() override;
    void OnChange() override { UpdateHero(); }
    void OnDestroy() override;

private:
    DESCRIBED(HeroSkinViewBinding);

    void UpdateHero();
    void UpdateSkin();
    Task<> UpdateHeroAsync(CancellationToken token);

    Inject<Container> _container;
    Ref<Property<std::string>> _heroPrefabPath;
    Ref<Property<std::string>> _skinId;
    Weak<HeroView> _hero;
    std::string _shownPath;
    CancellationSource _loading;
    bool _isLoading = false;
};

} // namespace TansyBrook
