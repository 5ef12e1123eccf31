/*
 * Builds an item for each skin that passes its hero's and its own restrictions, lists those of the
 * chosen hero, and carries clicks and purchases from them to the player's data and the preview
 * room. A change of hero ends in OnSkinsItemsFiltered, which marks the list afresh from the
 * recorded skin; a click or a finished purchase ends in HandleSkinItemApplication. The filter
 * refers to _items itself, so that list has to outlive it. The window can close while a purchase
 * waits.
 */
#include "heroes/wardrobe/wardrobe_window.h"

#include "core/logging/log.h"
#include "defs/heroes/wardrobe_def.h"
#include "defs/records/resource_utils.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "model/heroes/heroes_data.h"
#include "model/heroes/wardrobe_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "notices/meta_notices.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(WardrobeWindow, Window) {
    PROPERTY(Filter);
    PROPERTY(Skins);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnBackButtonClick);
}

namespace {

// A free skin passes without being recorded as owned.
bool IsOwnedOrFree(const WardrobeData& wardrobe, const SkinDef& skin) {
    return skin.IsFree() || wardrobe.IsItemOwned(skin.Id);
}

} // namespace

WardrobeWindow::WardrobeWindow() : Window(TemplatePath) {}

void WardrobeWindow::Setup() {
    _room = _container->Create<WardrobeRoom>();
    Filter = New<HeroSkinsFilter>(_items,
                                  [this](const std::vector<Ref<HeroSkinItem>>& items) { OnSkinsItemsFiltered(items); });
    InitSkinItems();
    // InitSkinItems chose the first hero while _items was still empty, so the filled list has to
    // be passed on by hand.
    OnSkinsItemsFiltered(Filter->FilteredItems());
    Window::Setup();
    SetFullscreen(true);
    ShowPreviewTexture();
}

void WardrobeWindow::InitSkinItems() {
    for (const Ref<HeroSkinsDef>& heroSkins : _wardrobe->Def().HeroesSkins) {
        if (!heroSkins || !RestrictionDefUtils::IsPasses(heroSkins->Restrictions))
            continue;
        if (Filter->Filters->Count() == 0)
            Filter->Filter(heroSkins->Hero);
        Filter->AddFilter(heroSkins->Hero);
        for (const Ref<SkinDef>& skin : heroSkins->Skins) {
            if (!skin || !RestrictionDefUtils::IsPasses(skin->Restrictions))
                continue;
            const auto item = New<HeroSkinItem>(skin, heroSkins->Hero);
            const bool isOwned = _wardrobe->IsItemOwned(skin->Id);
            // New means neither owned nor viewed, whatever the price: a skin priced 0 can be new
            // and still need no purchase.
            item->IsNew->SetValue(!isOwned && !_wardrobe->IsItemViewed(skin->Id));
            item->NeedPurchase->SetValue(skin->Price() >= 1 && !isOwned);
            item->Clicked.Subscribe(this, &WardrobeWindow::HandleSkinItemClick);
            item->PurchaseRequested.Subscribe(this, &WardrobeWindow::HandleSkinItemPurchaseRequest);
            _items.push_back(item);
        }
    }
}

void WardrobeWindow::OnSkinsItemsFiltered(const std::vector<Ref<HeroSkinItem>>& items) {
    Skins->SetItems(items);
    const HeroType hero = Filter->Filter();
    const std::string recorded = _heroesData->Get(hero).Skin.value_or("");
    PreviewSkin(hero, recorded);
    // The room takes an empty id as the default skin, but the items carry real ids. Without this
    // step a hero with no recorded skin would have no item marked as worn.
    const std::string applied = recorded.empty() ? HeroView::GetDefaultHeroSkinId(hero) : recorded;
    for (const Ref<HeroSkinItem>& item : *Skins) {
        const bool isApplied = item->Id == applied;
        item->IsSelected->SetValue(isApplied);
        item->IsApplied->SetValue(isApplied);
        if (isApplied)
            SetSkinViewed(item);
    }
}

void WardrobeWindow::PreviewSkin(HeroType hero, const std::string& skinId) {
    if (!_room)
        return;
    const Ref<HeroSkinsDef> heroSkins = _wardrobe->Def().Find(hero);
    _room->HeroPrefabPath->SetValue(heroSkins ? heroSkins->PreviewPrefab : "");
    _room->SkinId->SetValue(skinId);
}

void WardrobeWindow::SetSkinViewed(const Ref<HeroSkinItem>& item) {
    _wardrobe->SetItemViewed(item->Id, true);
    item->IsNew->SetValue(false);
}

void WardrobeWindow::HandleSkinItemClick(const Ref<HeroSkinItem>& item) {
    if (item->IsSelected->GetValue())
        return;
    if (HandleSkinItemApplication(item))
        _room->PlayEquipEffect();
    else
        _room->PlaySelectEffect();
}

// Selection and preview move even to a skin that may not be worn yet. With A worn and an unbought
// B clicked, B is selected and shown, A stays applied, and the result is false.
bool WardrobeWindow::HandleSkinItemApplication(const Ref<HeroSkinItem>& item) {
    for (const Ref<HeroSkinItem>& shown : *Skins)
        shown->IsSelected->SetValue(shown == item);
    PreviewSkin(item->Hero, item->Id);
    if (item->IsNew->GetValue())
        SetSkinViewed(item);
    if (!IsOwnedOrFree(*_wardrobe, *item->SkinDef))
        return false;
    _heroes->SetSkin(item->Hero, item->Id, true);
    for (const Ref<HeroSkinItem>& shown : *Skins)
        shown->IsApplied->SetValue(shown == item);
    return true;
}

// The item comes by value, so the coroutine keeps its own reference while it waits, even if the
// window empties its lists.
Task<> WardrobeWindow::HandleSkinItemPurchaseRequest(Ref<HeroSkinItem> item) {
    // A press while a purchase runs, for this skin or another, buys nothing.
    if (std::exchange(_isPurchasing, true))
        co_return;
    try {
        for (const Ref<HeroSkinItem>& shown : *Skins)
            shown->IsSelected->SetValue(shown == item);
        if (co_await TryPurchaseSkin(item->Hero, item->SkinDef)) {
            if (IsDestroyed()) {
                // Closed while the price flew: the skin is paid for, so the hero still puts it on.
                _heroes->SetSkin(item->Hero, item->Id, true);
            } else {
                // The skin is owned or free by now, so the application below goes on to wear it.
                // NeedPurchase does not follow the wardrobe's record and is cleared by hand.
                item->NeedPurchase->SetValue(false);
                HandleSkinItemApplication(item);
                _room->PlayPurchaseEffect();
            }
        }
    } catch (const std::exception& error) {
        // Catching here lets the flag below be cleared after an error too.
        Log::Exception(error);
    }
    _isPurchasing = false;
}

Task<bool> WardrobeWindow::TryPurchaseSkin(HeroType hero, Ref<SkinDef> skin) {
    if (IsOwnedOrFree(*_wardrobe, *skin)) {
        _heroes->SetSkin(hero, skin->Id, true);
        co_return true;
    }
    const ResourceType type = skin->Cost->Type;
    const int price = skin->Price();
    const Ref<ResourceData> resource = _resources->Get(type);
    if (!resource->HasEnough(price)) {
        // The amount is not read again once this window closes: the request ends with false, and
        // buying takes another press.
        if (type == ResourceType::PixelBucks)
            co_await _windows->GetScreen<PixelBucksInfoWindow>()->CreateActivateAndWaitWhileActive();
        co_return false;
    }
    try {
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(type))
            .SetSource(ResourceUtils::GetDefaultTweenTarget(type))
            .AddFallbackSource(ScreenPosition::TopRight)
            .SetDefaultDuration()
            .SetTarget(skin->Id)
            .AddFallbackTarget(ScreenPosition::Center)
            .SetResources(resource->DisplayAmountProperty, nullptr, price);
        co_await flight->RunMultipleAsync(price, FlowResourcesInterval, FlowResourcesMaxCount);
    } catch (const std::exception& error) {
        // A failed flight does not stop the purchase, which goes on to the checks below.
        Log::Exception(error);
    }
    // The flight takes a while: the skin may have been bought, or the money spent, meanwhile.
    if (_wardrobe->IsItemOwned(skin->Id)) {
        // The flight was given DisplayAmountProperty, so both exits that spend nothing reset it.
        // True here still lets the caller put the skin on.
        resource->ResetDisplayAmount();
        co_return true;
    }
    // With a price of 300 and 500 held at the press, spending 250 during the flight leaves 250,
    // and the purchase stops here.
    if (!resource->HasEnough(price)) {
        resource->ResetDisplayAmount();
        co_return false;
    }
    // Nothing is awaited between the checks above and the save, so the coroutine cannot be
    // suspended between payment and ownership.
    resource->Spend(price, {EnumName(ResourceChangeReason::SkinPurchased), "Wardrobe", {{"SkinId", skin->Id}}});
    _wardrobe->SetItemOwned(skin->Id, true);
    // Paid, owned and worn go into the save at once, so that a game that stops now keeps the skin it showed bought.
    _heroes->SetSkin(hero, skin->Id, true);
    _gameState->Save(true);
    co_return true;
}

void WardrobeWindow::ShowPreviewTexture() {
    const Ref<SceneObject> node = Node();
    const Ref<SceneObject> preview = node ? node->Find("Preview") : nullptr;
    const Ref<RawImage> image = preview ? preview->GetComponent<RawImage>() : nullptr;
    if (image && _room)
        image->SetTexture(_room->Texture());
}

void WardrobeWindow::DisposeSkinItems() {
    for (const Ref<HeroSkinItem>& item : _items) {
        item->Clicked.UnsubscribeAll(this);
        item->PurchaseRequested.UnsubscribeAll(this);
    }
    _items.clear();
    Skins->Clear();
}

// The room's field is emptied first, so a later PreviewSkin returns at once. The filter goes
// before the items because it refers to _items.
void WardrobeWindow::Dispose() {
    Window::Dispose();
    if (const Ref<WardrobeRoom> room = std::exchange(_room, nullptr))
        room->Dispose();
    if (Filter)
        Filter->Dispose();
    DisposeSkinItems();
}

} // namespace TansyBrook
