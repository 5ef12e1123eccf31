/*
 * Picks the store identifier and price of a product for the running platform, and finds products
 * by id or by identifier. The price and the default identifier both come from DefaultSku, so they
 * belong to the same entry as long as the restrictions give the same answer.
 */
#include "defs/records/in_apps_def.h"

#include "defs/definition.h"
#include "defs/records/reward_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

// The reference points into the product, so it must not outlive it.
const std::vector<Ref<SkuDef>>& PlatformSkus(const ProductDef& product) {
    if (const auto* skus = product.Sku.Find(PlatformUtils::GetPlatform()))
        return *skus;
    throw std::out_of_range("The product " + product.Id + " has no store identifier for this platform");
}

// List order is priority: the first entry that passes wins, so an unrestricted one hides those
// after it.
const SkuDef& DefaultSku(const ProductDef& product) {
    for (const Ref<SkuDef>& sku : PlatformSkus(product)) {
        if (RestrictionDefUtils::IsPasses(sku->Restriction))
            return *sku;
    }
    throw std::out_of_range("No store identifier of the product " + product.Id + " applies now");
}

} // namespace

DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

DESCRIBE(SkuDef) {
    FIELD(Sku);
    FIELD(Cost);
    FIELD(Restriction);
}

DESCRIBE(ProductDef) {
    FIELD(Id);
    FIELD(Type);
    FIELD(Rewards);
    FIELD(Sku);
    FIELD(Duration);
    FIELD(Cost);
}

DESCRIBE(InAppsDef) {
    FIELD(Products);
}

std::vector<std::string> ProductDef::GetAllPlatformSku() const {
    std::vector<std::string> all;
    for (const Ref<SkuDef>& sku : PlatformSkus(*this))
        all.push_back(sku->Sku);
    return all;
}

std::string ProductDef::GetDefaultPlatformSku() const {
    return DefaultSku(*this).Sku;
}

int ProductDef::GetCost() const {
    const int own = DefaultSku(*this).Cost;
    // An entry at 499 under a product at 999 gives 499; an entry at 0 gives 999.
    return own > 0 ? own : Cost;
}

Ref<ProductDef> InAppsDef::GetProductById(const std::string& id) const {
    return FindById(Products, id);
}

// Restrictions are not checked, so an identifier that does not apply now still finds its product.
Ref<ProductDef> InAppsDef::GetProductBySku(const std::string& sku) const {
    for (const Ref<ProductDef>& product : Products) {
        if (std::ranges::count(product->GetAllPlatformSku(), sku) > 0)
            return product;
    }
    return nullptr;
}

} // namespace TansyBrook
