#include "heroes/wardrobe/wardrobe_contexts.h"

#include <stdexcept>

#include "binding/scene/data_context.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "defs/heroes/wardrobe_def.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/cut_out.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/skins/hero_skin.h"
#include "heroes/view/hero_view.h"
#include "heroes/wardrobe/preview_render_texture.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

DESCRIBE(HeroSkinItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Id);
    PROPERTY(Cost);
    PROPERTY(IsSelected);
    PROPERTY(NeedPurchase);
    PROPERTY(IsApplied);
    PROPERTY(IsNew);
    COMMAND(OnClick);
    COMMAND(OnBuyButtonClick);
}

DESCRIBE(HeroFilterItem, Context) {
    PROPERTY(IconName);
    PROPERTY(IsSelected);
    COMMAND(OnClick);
}

DESCRIBE(HeroSkinsFilter, Context) {
    PROPERTY(Filters);
}

DESCRIBE(WardrobeRoom, Context) {
    PROPERTY(HeroPrefabPath);
    PROPERTY(SkinId);
    PROPERTY(PlayEquipEffectTrigger);
    PROPERTY(PlaySelectEffectTrigger);
    PROPERTY(PlayPurchaseEffectTrigger);
}

HeroSkinItem::HeroSkinItem(Ref<TansyBrook::SkinDef> skin, HeroType hero)
    : BasePageContext(ViewTemplate),
      SkinDef(std::move(skin)),
      Hero(hero),
      Icon(SkinDef->Icon),
      Id(SkinDef->Id),
      Cost(SkinDef->Price()) {}

HeroFilterItem::HeroFilterItem(HeroType filter)
    : BasePageContext(ViewTemplate), Filter(filter), IconName(EnumName(filter)) {}

HeroSkinsFilter::HeroSkinsFilter(const std::vector<Ref<HeroSkinItem>>& items, Filtered onFiltered)
    : _items(items), _onFiltered(std::move(onFiltered)) {}

void HeroSkinsFilter::Filter(HeroType hero) {
    if (hero == _filter)
        return;
    _filter = hero;
    Update();
    Changed.Raise(hero);
}

void HeroSkinsFilter::Update() {
    if (_onFiltered)
        _onFiltered(FilteredItems());
}

std::vector<Ref<HeroSkinItem>> HeroSkinsFilter::FilteredItems() const {
    std::vector<Ref<HeroSkinItem>> filtered;
    for (const Ref<HeroSkinItem>& item : _items)
        if (item->Hero == _filter)
            filtered.push_back(item);
    return filtered;
}

void HeroSkinsFilter::AddFilter(HeroType hero) {
    const auto item = New<HeroFilterItem>(hero);
    item->IsSelected->SetValue(hero == _filter);
    item->Clicked.Subscribe(this, &HeroSkinsFilter::HandleFilterItemClick);
    Filters->Add(item);
}

void HeroSkinsFilter::HandleFilterItemClick(const Ref<HeroFilterItem>& item) {
    if (item->Filter == _filter)
        return;
    Filter(item->Filter);
    for (const Ref<HeroFilterItem>& tab : *Filters)
        tab->IsSelected->SetValue(tab == item);
}

void HeroSkinsFilter::Dispose() {
    for (const Ref<HeroFilterItem>& tab : *Filters)
        tab->Clicked.UnsubscribeAll(this);
    Filters->Clear();
    _onFiltered = nullptr;
}

void WardrobeRoom::Setup() {
    const Ref<Template> source = Template::Load(TemplatePath);
    if (!source)
        throw std::runtime_error(fmt::format("The wardrobe has no room '{}'", TemplatePath));
    const Ref<SceneObject> node = source->InstantiateInactive(nullptr, _container.Get());
    if (!node)
        throw std::runtime_error(fmt::format("The wardrobe's room '{}' could not be made", TemplatePath));
    node->GetOrAddComponent<RootContext>()->SetContext(this);
    node->SetActive(true);
    _node = node;
    HeroPrefabPath->OnChange.Subscribe(this, &WardrobeRoom::UpdateHero);
    SkinId->OnChange.Subscribe(this, &WardrobeRoom::UpdateSkin);
}

Ref<RenderTexture> WardrobeRoom::Texture() const {
    const Ref<SceneObject> node = _node;
    if (!node)
        return nullptr;
    const Ref<PreviewRenderTexture> preview = node->GetComponentInChildren<PreviewRenderTexture>(true);
    return preview ? preview->Texture() : nullptr;
}

Ref<HeroView> WardrobeRoom::PrepareHeroSceneObject(const Ref<SceneObject>& hero) {
    hero->SetActive(false);
    for (const Ref<Component>& component : hero->GetComponentsInChildren<Component>(true)) {
        const Component& kind = *component;
        const bool kept = typeid(kind) == typeid(CutOut) || typeid(kind) == typeid(Animator) ||
                          typeid(kind) == typeid(HeroView) || typeid(kind) == typeid(HeroSkinApplier);
        if (!kept)
            component->SetEnabled(false);
    }
    hero->SetLocalPosition(Vector3(0));
    hero->SetLocalEulerAngles(Vector3(0));
    hero->SetActive(true);
    return hero->GetComponent<HeroView>();
}

void WardrobeRoom::UpdateHero() {
    UpdateHeroAsync(_loading.Restart());
}

Task<> WardrobeRoom::UpdateHeroAsync(CancellationToken token) {
    const Ref<WardrobeRoom> self = this;
    const std::string path = HeroPrefabPath->GetValue();
    if (_hero && path == _heroPath) {
        _isLoading = false;
        co_return;
    }
    _isLoading = true;
    if (const Ref<HeroView> shown = std::exchange(_hero, nullptr))
        shown->Node()->Destroy();
    _heroPath = path;
    try {
        if (!path.empty() && _node) {
            const Ref<Template> source = co_await AddressablesUtils::LoadAsync<Template>(path);
            // A newer hero, or the room's end, has taken over.
            if (token.IsCancelled())
                co_return;
            const Ref<SceneObject> node = _node;
            if (!source)
                throw std::runtime_error(fmt::format("The wardrobe could not load the hero '{}'", path));
            const Ref<SceneObject> stage = node ? node->Find("Stage") : nullptr;
            const Ref<SceneObject> hero =
                node ? source->InstantiateInactive(stage ? stage : node, _container.Get()) : nullptr;
            if (node && !hero)
                throw std::runtime_error(fmt::format("The wardrobe could not make the hero '{}'", path));
            if (hero)
                _hero = PrepareHeroSceneObject(hero);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (token.IsCancelled())
        co_return;
    _isLoading = false;
    UpdateSkin();
}

void WardrobeRoom::UpdateSkin() {
    if (_hero && !_isLoading)
        _hero->SetSkin(SkinId->GetValue());
}

void WardrobeRoom::PlayEquipEffect() {
    PlayEquipEffectTrigger->SetValue(!PlayEquipEffectTrigger->GetValue());
}

void WardrobeRoom::PlaySelectEffect() {
    PlaySelectEffectTrigger->SetValue(!PlaySelectEffectTrigger->GetValue());
}

void WardrobeRoom::PlayPurchaseEffect() {
    PlayPurchaseEffectTrigger->SetValue(!PlayPurchaseEffectTrigger->GetValue());
    SoundEngine::PostEvent(SoundIds::EVENTS::UI_ITEMPURCHASEEFFECT, Ref<SceneObject>(_node));
}

void WardrobeRoom::Dispose() {
    _loading.Cancel();
    HeroPrefabPath->OnChange.UnsubscribeAll(this);
    SkinId->OnChange.UnsubscribeAll(this);
    _hero = nullptr;
    if (const Ref<SceneObject> node = std::exchange(_node, nullptr))
        node->Destroy();
}

} // namespace TansyBrook
