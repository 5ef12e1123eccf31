#pragma once

#include "monetisation/in_apps/in_app_service.h"

namespace TansyBrook {

class ITimeProvider;

/// Makes the store service that the settings name; by default that of the phones the game is built for.
class InAppServiceFactory final : public virtual Object {
public:
    Ref<IInAppService> Create();

private:
    void Setup() override;
    std::vector<struct AmazonProduct> AmazonProducts() const;

    Inject<Container> _container;
    Inject<GameDef> _defs;
    Inject<ITimeProvider> _time;
    Inject<StoreSdk> _store;
    Ref<IProductProvider> _products;
};

} // namespace TansyBrook
