/*
 * Defines conditions on how many resources or boosters the player owns, with the type and
 * threshold filled in from definitions. The resource kinds share a lookup and differ only in the
 * comparison; the booster kind does its own. Each check reads the current state anew.
 */
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

/// The base of the kinds that test how much of a resource the player has.
struct OwnedResourceRestrictionDef : RestrictionDef {
    // Uses the real amount, not the displayed one, and ignores the infinite state: an infinite
    // resource with 0 left counts as 0. A type the player has no amount of throws.
    int Owned() const { return Resolve<ResourcesData>()->Get(ResourceType)->Amount(); }

    // The type is written with its namespace because the field has the same name and hides it
    // within the struct.
    TansyBrook::ResourceType ResourceType{};
};
DESCRIBE(OwnedResourceRestrictionDef, RestrictionDef) {
    FIELD(ResourceType);
}

struct ResourceRestrictionDef : OwnedResourceRestrictionDef {
    // The bound is included: with 5 required, 5 passes and 4 does not.
    bool IsPasses() const override { return Owned() >= RequiredAmount; }

    int RequiredAmount = 0;
};
DESCRIBE(ResourceRestrictionDef, OwnedResourceRestrictionDef) {
    FIELD(RequiredAmount);
}

struct ResourceGreaterThanRestrictionDef : OwnedResourceRestrictionDef {
    // The bound is excluded: 5 against 5 fails.
    bool IsPasses() const override { return Owned() > Amount; }

    int Amount = 0;
};
DESCRIBE(ResourceGreaterThanRestrictionDef, OwnedResourceRestrictionDef) {
    FIELD(Amount);
}

struct ResourceLessThanRestrictionDef : OwnedResourceRestrictionDef {
    bool IsPasses() const override { return Owned() < Amount; }

    int Amount = 0;
};
DESCRIBE(ResourceLessThanRestrictionDef, OwnedResourceRestrictionDef) {
    FIELD(Amount);
}

struct HasExactAmountOfResourcesRestrictionDef : OwnedResourceRestrictionDef {
    bool IsPasses() const override { return Owned() == Amount; }

    int Amount = 0;
};
DESCRIBE(HasExactAmountOfResourcesRestrictionDef, OwnedResourceRestrictionDef) {
    FIELD(Amount);
}

struct HasEnoughBoostersRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        return Resolve<BoostersData>()->GetBooster(BoosterType)->Amount() >= RequiredAmount;
    }

    TansyBrook::BoosterType BoosterType{};
    int RequiredAmount = 0;
};
DESCRIBE(HasEnoughBoostersRestrictionDef, RestrictionDef) {
    FIELD(BoosterType);
    FIELD(RequiredAmount);
}

} // namespace TansyBrook
