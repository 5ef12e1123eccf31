/*
 * Decides which store service the game runs on and what products it is given. The phone and editor
 * services share one product provider, made in Setup before Create can use it, while the Amazon
 * service gets callbacks that read the definitions and the clock when they are called. All of them
 * cast a product's type straight to the store's kind, so the two enums have to keep matching
 * values.
 */
#include "monetisation/in_apps/in_app_service_factory.h"

#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/records/in_apps_def.h"
#include "monetisation/in_apps/alternative_in_app_services.h"
#include "monetisation/in_apps/mobile_in_app_service.h"
#include "runtime/types/container.h"

namespace TansyBrook {

const OrderedMap<std::string, StoreProductKind>& GameProductProvider::GetProducts() {
    if (!_products) {
        OrderedMap<std::string, StoreProductKind> products;
        for (const Ref<ProductDef>& product : _defs->InApps->Products)
            products.Add(product->GetDefaultPlatformSku(), static_cast<StoreProductKind>(product->Type));
        // Stored only once complete: if a duplicate SKU throws midway, _products stays empty and
        // the next call builds again.
        _products = std::move(products);
    }
    return *_products;
}

void InAppServiceFactory::Setup() {
    _products = _container->Create<GameProductProvider>();
}

Ref<IInAppService> InAppServiceFactory::Create() {
    switch (_store->Settings().Service) {
    case StoreServiceKind::Android: return _container->Create<AndroidInAppService>(_products);
    case StoreServiceKind::Apple: return _container->Create<AppleInAppService>(_products);
    case StoreServiceKind::Amazon:
        // Both lambdas capture this, so the factory has to live as long as they may be called.
        return _container->Create<AmazonInAppService>([this] { return AmazonProducts(); },
                                                      [this] { return _time->GetUtcTime(); });
    case StoreServiceKind::Development: {
        const auto service = _container->Create<EditorInAppService>(_store->Settings().Development);
        service->Construct(_products, true);
        return service;
    }
    }
    throw std::invalid_argument("Unknown store service");
}

std::vector<AmazonProduct> InAppServiceFactory::AmazonProducts() const {
    std::vector<AmazonProduct> products;
    for (const Ref<ProductDef>& product : _defs->InApps->Products)
        products.push_back(
            {product->GetAllPlatformSku(), static_cast<StoreProductKind>(product->Type), product->Duration});
    return products;
}

} // namespace TansyBrook
