/*
 * Registers the Mall's types in the container and serves the two entry points behind IMallWindows:
 * making the widget for the button, and opening the window at a place given by a path.
 */
#include "liveops/mall/mall_installer.h"

#include "liveops/mall/collection_set_offer_items_factory.h"
#include "liveops/mall/mall_store_page_factory.h"
#include "liveops/mall/mall_widget.h"
#include "liveops/mall/mall_window.h"
#include "main_screen/entry_points.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

/// The Mall for the main screen and the library.
class MallWindows final : public IMallWindows {
public:
    Ref<Context> CreateWidget() override { return _container->Create<MallWidget>(); }

    // The path is taken by value, so the coroutine still holds it after the wait.
    Task<> Show(std::string navigationPath) override {
        const Ref<MallWindow> window = _windows->GetScreen<MallWindow>();
        co_await window->CreateAndActivateAsync();
        // Navigate looks through Stores, which the window's Setup fills, so it has to follow the
        // awaited creation.
        window->Navigate(navigationPath);
    }

private:
    Inject<Container> _container;
    Inject<IWindowsService> _windows;
};

} // namespace

DESCRIBE(MallWindows) {}

void InstallMall(Container& container) {
    // A window makes its own, as it is made.
    container.Bind<MallStorePageFactory>().Transient();
    container.Bind<MallWindows>().As<IMallWindows>();
    container.Bind<CollectionSetOfferItemsFactory>();
}

} // namespace TansyBrook
