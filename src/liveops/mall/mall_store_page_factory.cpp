/*
 * Turns a store's definition into what opening it means, by testing its runtime type against one
 * kind after another. A pictures store gives a page, while a no-ads or wardrobe store opens a
 * window of its own and gives none. MallWindow hands the result straight to OpenPage, where no
 * page means the store list, so after such a store the list shows and the back history is dropped.
 */
#include "liveops/mall/mall_store_page_factory.h"

#include "defs/mall/mall_def.h"
#include "heroes/wardrobe/wardrobe_window.h"
#include "liveops/mall/mall_pages.h"
#include "liveops/mall/mall_window.h"
#include "liveops/mall/mall_window_pictures_page.h"
#include "liveops/noads/no_ads_offer_window.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(MallStorePageFactory) {}

Ref<MallStoreWindowPage> MallStorePageFactory::Create(const Ref<MallStoreDef>& store, const Ref<MallWindow>& window) {
    if (!store)
        return nullptr;
    if (Ref<PicturesStoreDef> pictures = store.As<PicturesStoreDef>())
        return CreatePicturesPage(pictures, window);
    if (Ref<DecorStoreDef> decor = store.As<DecorStoreDef>())
        return CreateDecorPage(decor, window);
    if (Ref<NoAdsStoreDef> noAds = store.As<NoAdsStoreDef>()) {
        OpenNoAdsOfferWindow(noAds);
        return nullptr;
    }
    if (store.Is<WardrobeStoreDef>()) {
        // The task is left to run by itself, since Create is no coroutine and has to give its
        // answer at once.
        OpenWardrobeWindow();
        return nullptr;
    }
    // A coming-soon store is only listed.
    return nullptr;
}

Ref<MallStoreWindowPage> MallStorePageFactory::CreatePicturesPage(const Ref<PicturesStoreDef>& store,
                                                                  const Ref<MallWindow>& window) {
    // Made through the container because the page has injected members.
    return _container->Create<MallWindowPicturesPage>(store, window);
}

void MallStorePageFactory::OpenNoAdsOfferWindow(const Ref<NoAdsStoreDef>& store) {
    Ref<NoAdsOfferWindow> offerWindow = _windows->GetScreen<NoAdsOfferWindow>(store->OfferId, false, "mall");
    offerWindow->CreateAndActivateAsync();
}

Task<> MallStorePageFactory::OpenWardrobeWindow() {
    co_await _windows->GetScreen<WardrobeWindow>()->CreateAndActivateAsync();
}

Ref<MallStoreWindowPage> MallStorePageFactory::CreateDecorPage(const Ref<DecorStoreDef>& /*store*/,
                                                               const Ref<MallWindow>& /*window*/) {
    // TODO(liveops/mall): return _container->Create<MallWindowDecorPage>(store, window);
    return nullptr;
}

} // namespace TansyBrook
