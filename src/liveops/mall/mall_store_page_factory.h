#pragma once

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class MallStoreWindowPage;
class MallWindow;
struct DecorStoreDef;
struct MallStoreDef;
struct NoAdsStoreDef;
struct PicturesStoreDef;

/// Makes the page of a store, or opens the window of a store that has no page.
class MallStorePageFactory : public virtual Object {
public:
    /// The store's page; none for a store that opens a window instead (opened before this returns, and not awaited),
    /// for a placeholder store, and for no store.
    Ref<MallStoreWindowPage> Create(const Ref<MallStoreDef>& store, const Ref<MallWindow>& window);

protected:
    virtual Ref<MallStoreWindowPage> CreatePicturesPage(const Ref<PicturesStoreDef>& store,
                                                        const Ref<MallWindow>& window);
    virtual Ref<MallStoreWindowPage> CreateDecorPage(const Ref<DecorStoreDef>& store, const Ref<MallWindow>& window);

    Inject<Container> _container;

private:
    void OpenNoAdsOfferWindow(const Ref<NoAdsStoreDef>& store);
    Task<> OpenWardrobeWindow();

    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
