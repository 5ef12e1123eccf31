#pragma once

#include <string>
#include <vector>

#include "core/utils/platform_utils.h"
#include "defs/restriction_def.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class RewardDef;

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What one store calls a product.
struct SkuDef : virtual Object {
    std::string Sku;
    /// In cents; below 1 the product's cost applies.
    int Cost = 0;
    RestrictionList Restriction;
};

/// Something sold for money. Its operations throw std::out_of_range when it has no identifier for this platform.
struct ProductDef : virtual Object {
    std::vector<std::string> GetAllPlatformSku() const;
    /// The first identifier whose restriction passes, and the cost that goes with it.
    std::string GetDefaultPlatformSku() const;
    int GetCost() const;

    std::string Id;
    ProductType Type{};
    std::vector<Ref<RewardDef>> Rewards;
    OrderedMap<Platform, std::vector<Ref<SkuDef>>> Sku;
    /// The length of a subscription, in seconds.
    int Duration = 0;
    /// In cents.
    int Cost = 0;
};

struct InAppsDef : virtual Object {
    // Both give none when there is no such product.
    Ref<ProductDef> GetProductById(const std::string& id) const;
    Ref<ProductDef> GetProductBySku(const std::string& sku) const;

    std::vector<Ref<ProductDef>> Products;
};

} // namespace TansyBrook
