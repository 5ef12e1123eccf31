#pragma once

#include <string>
#include <vector>

#include "defs/definition.h"
#include "defs/restriction_def.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// One way of tuning the game that a test tries out.
struct AbGroupDef : virtual Object {
    std::string Name;
    int Weight = 0;
    /// The JSON text of a new value by the dotted path of a member of GameDef, applied in order.
    OrderedMap<std::string, std::string> Overrides;
    /// By text key, the key whose translations it shows instead.
    OrderedMap<std::string, std::string> LocalizationOverrides;
};

struct AbTestDef : virtual Object {
    bool IsPasses() const { return RestrictionDefUtils::IsPasses(Restriction); }

    std::string Id;
    /// Who may take part.
    RestrictionList Restriction;
    /// The percentage of those who get a group.
    int Chance = 0;
    /// Saves hold a group's position, so a running test must keep their order.
    std::vector<Ref<AbGroupDef>> Groups;
};

struct AbTestsDef : virtual Object {
    Ref<AbTestDef> GetAbTestDef(const std::string& id) const { return FindById(AbTests, id); }

    std::vector<Ref<AbTestDef>> AbTests;
};

} // namespace TansyBrook
