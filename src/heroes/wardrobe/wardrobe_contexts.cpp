/*
 * Supplies the data the wardrobe's views are bound to: skin cards, hero tabs with the filter
 * behind them, and the room where the chosen hero is filmed. A click on a tab changes the filter,
 * which passes the matching cards to its callback and then raises Changed. The room makes its
 * scene object from a template and sets itself as the context there, so the bindings inside follow
 * its properties. Setup must run before the room has a texture or a hero to give, and Dispose
 * destroys the object.
 */
#include "heroes/wardrobe/wardrobe_contexts.h"

#include <stdexcept>

#include "binding/scene/data_context.h"
#include "core/logging/log.h"
#include "defs/heroes/wardrobe_def.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "heroes/view/hero_view.h"
#include "heroes/wardrobe/hero_skin_view_binding.h"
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

// The later members read the SkinDef member, since the parameter has been moved from. Members are
// initialised in the order of their declaration, so SkinDef must stay declared before Icon, Id and
// Cost. The skin must not be null.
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
    // Stored before Update, because FilteredItems reads it. Listeners of Changed run last, when
    // the callback already has the new list.
    _filter = hero;
    Update();
    Changed.Raise(hero);
}

// Passes the current list on again without raising Changed, for when the cards need refreshing
// under the same hero.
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
    // The mark is set from the filter in force now, so a tab added after its hero was chosen
    // starts out selected.
    item->IsSelected->SetValue(hero == _filter);
    item->Clicked.Subscribe(this, &HeroSkinsFilter::HandleFilterItemClick);
    Filters->Add(item);
}

void HeroSkinsFilter::HandleFilterItemClick(const Ref<HeroFilterItem>& item) {
    if (item->Filter == _filter)
        return;
    // The tabs are marked after the filter has run, so the callback and the listeners of Changed
    // still see the old marks.
    Filter(item->Filter);
    for (const Ref<HeroFilterItem>& tab : *Filters)
        tab->IsSelected->SetValue(tab == item);
}

void HeroSkinsFilter::Dispose() {
    // Unsubscribing has to come before Clear, which empties the list this loop walks. With the
    // callback dropped as well, a later Update does nothing.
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
    // The context is set while the object is still inactive, so the bindings find it when
    // SetActive wakes them. _node is filled last, so a failed Setup leaves it untouched.
    node->GetOrAddComponent<RootContext>()->SetContext(this);
    node->SetActive(true);
    _node = node;
}

Ref<RenderTexture> WardrobeRoom::Texture() const {
    const Ref<SceneObject> node = _node;
    if (!node)
        return nullptr;
    // The preview makes a new texture at each set-up and has none while disabled, so callers
    // should ask again rather than keep the result.
    const Ref<ApplyRenderTextureMaterialBehaviour> preview =
        node->GetComponentInChildren<ApplyRenderTextureMaterialBehaviour>(true);
    return preview ? preview->Texture() : nullptr;
}

Ref<HeroView> WardrobeRoom::ShownHero() const {
    const Ref<SceneObject> node = _node;
    // The binding drops its old hero before it loads another, so the answer is none during that
    // load as well as before Setup.
    const Ref<HeroSkinViewBinding> binding = node ? node->GetComponentInChildren<HeroSkinViewBinding>(true) : nullptr;
    return binding ? binding->ShownHero() : nullptr;
}

void WardrobeRoom::PlayEquipEffect() {
    // The flip is the signal and the value itself means nothing: two plays go from false to true
    // and back to false. Writing true each time would change nothing on the second play.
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
    // The link is cleared before the object is destroyed, so a second Dispose finds nothing to do.
    if (const Ref<SceneObject> node = std::exchange(_node, nullptr))
        node->Destroy();
}

} // namespace TansyBrook
