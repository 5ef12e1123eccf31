// What the wardrobe's templates show: the heroes' tabs, each skin of the chosen hero, and the dressing room where the
// chosen hero stands in the chosen skin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "defs/heroes/hero_type.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class Camera;
class RenderTexture;
class SceneObject;
} // namespace Engine

namespace TansyBrook {

class HeroView;
struct SkinDef;

/// One skin in the wardrobe's list. Its view is "UI/Wardrobe/HeroSkinItem".
class HeroSkinItem final : public BasePageContext {
public:
    static constexpr char ViewTemplate[] = "UI/Wardrobe/HeroSkinItem";

    HeroSkinItem(Ref<SkinDef> skin, HeroType hero);

    /// The item's view calls them.
    void OnClick() { Clicked.Raise(this); }
    void OnBuyButtonClick() { PurchaseRequested.Raise(this); }

    const Ref<TansyBrook::SkinDef> SkinDef;
    const HeroType Hero;
    const std::string Icon;
    const std::string Id;
    /// 0 for a free skin.
    const int Cost;
    const Ref<Property<bool>> IsSelected = New<Property<bool>>();
    const Ref<Property<bool>> NeedPurchase = New<Property<bool>>();
    const Ref<Property<bool>> IsApplied = New<Property<bool>>();
    const Ref<Property<bool>> IsNew = New<Property<bool>>();

    Event<Ref<HeroSkinItem>> Clicked;
    Event<Ref<HeroSkinItem>> PurchaseRequested;
};

/// One hero's tab. Its view is "UI/Wardrobe/HeroFilterItem", which picks the icon by IconName.
class HeroFilterItem final : public BasePageContext {
public:
    static constexpr char ViewTemplate[] = "UI/Wardrobe/HeroFilterItem";

    explicit HeroFilterItem(HeroType filter);

    void OnClick() { Clicked.Raise(this); }

    const HeroType Filter;
    const std::string IconName;
    const Ref<Property<bool>> IsSelected = New<Property<bool>>();
    Event<Ref<HeroFilterItem>> Clicked;
};

/// The heroes' tabs over a list of skins: it passes on the skins of the chosen hero, in the list's order.
class HeroSkinsFilter final : public Context {
public:
    using Filtered = std::function<void(const std::vector<Ref<HeroSkinItem>>&)>;

    HeroSkinsFilter(const std::vector<Ref<HeroSkinItem>>& items, Filtered onFiltered);

    HeroType Filter() const { return _filter; }
    /// Changing the hero refilters, passes the skins on and raises Changed.
    void Filter(HeroType hero);
    /// Refilters and passes the skins on.
    void Update();
    void AddFilter(HeroType hero);
    void HandleFilterItemClick(const Ref<HeroFilterItem>& item);
    std::vector<Ref<HeroSkinItem>> FilteredItems() const;
    void Dispose() override;

    const Ref<Collection<HeroFilterItem>> Filters = New<Collection<HeroFilterItem>>();
    Event<HeroType> Changed;

private:
    const std::vector<Ref<HeroSkinItem>>& _items;
    Filtered _onFiltered;
    HeroType _filter{};
};

/// The dressing room: a copy of the chosen hero in the chosen skin, filmed into a texture that the window shows.
class WardrobeRoom final : public Context {
public:
    static constexpr char TemplatePath[] = "UI/Wardrobe/WardrobeRoom";

    /// The key of the hero template that the room shows; empty shows none. Its HeroSkinViewBinding follows these two.
    const Ref<Property<std::string>> HeroPrefabPath = New<Property<std::string>>();
    /// Empty is the hero's default skin.
    const Ref<Property<std::string>> SkinId = New<Property<std::string>>();
    /// Each plays its effect at each change of value.
    const Ref<Property<bool>> PlayEquipEffectTrigger = New<Property<bool>>();
    const Ref<Property<bool>> PlaySelectEffectTrigger = New<Property<bool>>();
    const Ref<Property<bool>> PlayPurchaseEffectTrigger = New<Property<bool>>();

    void PlayEquipEffect();
    void PlaySelectEffect();
    void PlayPurchaseEffect();

    const Weak<Engine::SceneObject>& Node() const { return _node; }
    /// The hero being shown; none while no hero is, or while one loads.
    Ref<HeroView> ShownHero() const;
    /// What the room's camera films into; none when the room has no camera.
    Ref<Engine::RenderTexture> Texture() const;
    void Dispose() override;

protected:
    void Setup() override;

private:
    Inject<Container> _container;
    Weak<Engine::SceneObject> _node;
};

} // namespace TansyBrook
