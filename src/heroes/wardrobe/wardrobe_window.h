#pragma once

#include <string>
#include <vector>

#include "binding/collection.h"
#include "defs/heroes/hero_type.h"
#include "heroes/wardrobe/wardrobe_contexts.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class HeroesController;
class HeroesData;
class IGameStateController;
class IWindowsService;
class ResourcesData;
class WardrobeData;
struct SkinDef;

/// Where the player dresses the heroes: a tab for each hero, that hero's skins under it, and the hero in the chosen
/// skin in a large preview. A free or owned skin is put on at once; a priced one is only shown until it is bought.
class WardrobeWindow final : public Window {
    DESCRIBED(WardrobeWindow);

public:
    static constexpr char TemplatePath[] = "UI/Wardrobe/WardrobeWindow";
    static constexpr float FlowResourcesInterval = 0.2f;
    static constexpr int FlowResourcesMaxCount = 5;

    WardrobeWindow();

    /// Puts the hero's template in the room, in the skin; an empty id is the recorded or default one.
    void PreviewSkin(HeroType hero, const std::string& skinId);
    void SetSkinViewed(const Ref<HeroSkinItem>& item);
    void HandleSkinItemClick(const Ref<HeroSkinItem>& item);
    /// Selects and shows the skin, and puts it on when it is free or owned.
    bool HandleSkinItemApplication(const Ref<HeroSkinItem>& item);
    /// Buys the skin and puts it on; a press while another purchase runs does nothing.
    Task<> HandleSkinItemPurchaseRequest(Ref<HeroSkinItem> item);
    /// False when the player cannot pay, after the pixel bucks' window for too few pixel bucks. The price is taken
    /// only if the skin is still not owned once it has flown.
    Task<bool> TryPurchaseSkin(HeroType hero, Ref<SkinDef> skin);
    bool IsPurchasing() const { return _isPurchasing; }

    void OnCloseButtonClick() { Destroy(); }
    void OnBackButtonClick() { Destroy(); }
    void Dispose() override;

    const Ref<WardrobeRoom>& Room() const { return _room; }
    /// The heroes' tabs; made as the window is.
    Ref<HeroSkinsFilter> Filter;
    /// The skins of the chosen hero.
    const Ref<Collection<HeroSkinItem>> Skins = New<Collection<HeroSkinItem>>();

protected:
    void Setup() override;

private:
    void InitSkinItems();
    void OnSkinsItemsFiltered(const std::vector<Ref<HeroSkinItem>>& items);
    void ShowPreviewTexture();
    void DisposeSkinItems();

    Inject<Container> _container;
    Inject<WardrobeData> _wardrobe;
    Inject<HeroesController> _heroes;
    Inject<HeroesData> _heroesData;
    Inject<IWindowsService> _windows;
    Inject<ResourcesData> _resources;
    Inject<IGameStateController> _gameState;
    std::vector<Ref<HeroSkinItem>> _items;
    Ref<WardrobeRoom> _room;
    /// A purchase is between its press and its end.
    bool _isPurchasing = false;
};

} // namespace TansyBrook
