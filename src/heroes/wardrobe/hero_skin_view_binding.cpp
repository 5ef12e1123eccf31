#include "heroes/wardrobe/hero_skin_view_binding.h"

#include <stdexcept>
#include <typeinfo>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/cut_out.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/skins/hero_skin.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroSkinViewBinding, BaseBinding) {
    FIELD(HeroPrefabPath);
    FIELD(SkinIdPath);
}

namespace {

/// The kinds that stay on in the copy: what draws it, what poses it and what dresses it.
bool IsKept(const Component& component) {
    const std::type_info& kind = typeid(component);
    return kind == typeid(CutOut) || kind == typeid(SpriteRenderer) || kind == typeid(MeshRenderer) ||
           kind == typeid(Animator) || kind == typeid(HeroView) || kind == typeid(HeroSkinApplier);
}

} // namespace

void HeroSkinViewBinding::Bind() {
    if (GetContext(HeroPrefabPath))
        if ((_heroPrefabPath = FindProperty<std::string>(HeroPrefabPath)))
            Listen(_heroPrefabPath, _heroPrefabPath->OnChange, &HeroSkinViewBinding::UpdateHero);
    if (GetContext(SkinIdPath))
        if ((_skinId = FindProperty<std::string>(SkinIdPath)))
            Listen(_skinId, _skinId->OnChange, &HeroSkinViewBinding::UpdateSkin);
}

void HeroSkinViewBinding::Unbind() {
    _heroPrefabPath = nullptr;
    _skinId = nullptr;
}

void HeroSkinViewBinding::OnDestroy() {
    _loading.Cancel();
    BaseBinding::OnDestroy();
}

void HeroSkinViewBinding::UpdateHero() {
    UpdateHeroAsync(_loading.Restart());
}

Task<> HeroSkinViewBinding::UpdateHeroAsync(CancellationToken token) {
    if (!_heroPrefabPath)
        co_return;
    const Ref<HeroSkinViewBinding> self = this;
    _isLoading = true;
    try {
        const std::string path = _heroPrefabPath->GetValue();
        const Ref<HeroView> shown = _hero;
        // A refresh with the same hero keeps the one on the stage.
        if (!(shown && path == _shownPath)) {
            if (shown)
                shown->Node()->Destroy();
            _hero = {};
            _shownPath = path;
            if (!path.empty()) {
                Ref<Template> source = co_await AddressablesUtils::LoadAsync<Template>(path);
                if (token.IsCancelled() || !Node()) {
                    // A newer hero, or the room's end, has taken over.
                    AddressablesUtils::Unload(source);
                    co_return;
                }
                if (!source)
                    throw std::runtime_error(fmt::format("The wardrobe could not load the hero '{}'", path));
                const Ref<SceneObject> hero = source->InstantiateInactive(Node(), _container.Get());
                if (!hero)
                    throw std::runtime_error(fmt::format("The wardrobe could not make the hero '{}'", path));
                _hero = PrepareHeroSceneObject(hero);
                // The dressing room stands far from the cottage's lamps and would show the skin dimmed by the bare
                // ambient; shown as it is painted, it looks as it does in the daylit rooms and in the thumbnails.
                for (const Ref<CutOut>& picture : hero->GetComponentsInChildren<CutOut>(true))
                    picture->Lit = false;
            }
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (token.IsCancelled())
        co_return;
    _isLoading = false;
    UpdateSkin();
}

void HeroSkinViewBinding::UpdateSkin() {
    if (const Ref<HeroView> hero = _hero; hero && _skinId && !_isLoading)
        hero->SetSkin(_skinId->GetValue());
}

Ref<HeroView> HeroSkinViewBinding::PrepareHeroSceneObject(const Ref<SceneObject>& hero) {
    hero->SetActive(false);
    for (const Ref<Component>& component : hero->GetComponentsInChildren<Component>(true))
        if (!IsKept(*component))
            component->SetEnabled(false);
    hero->SetLocalPosition(Vector3(0));
    hero->SetLocalEulerAngles(Vector3(0));
    hero->SetActive(true);
    return hero->GetComponent<HeroView>();
}

} // namespace TansyBrook
