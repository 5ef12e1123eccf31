#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The kinds of goods an adventure hands out. Saves and definitions hold the numbers.
enum class ItemType : int32_t {
    None = 0,
    Wood = 1,
    Grass = 2,
    Stone = 3,
    Key = 4,
    Branch = 5,
    Apple = 6,
    Corn = 7,
    Strawberry = 8,
    Fuel = 9,
    RustedAxe = 10,
    SharpAxe = 11,
    Berry = 12,
    Mushroom = 13,
    Secateurs = 14,
    Grindstone = 15,
    Rope = 16,
    Stairs = 17,
};

/// Flags; an item may carry several.
enum class ItemTag : int32_t { None = 0, Material = 1, Food = 2, Quest = 4 };

constexpr bool HasTag(ItemTag tags, ItemTag tag) {
    return (static_cast<int32_t>(tags) & static_cast<int32_t>(tag)) != 0;
}

/// One kind of adventure item.
struct ItemDef : virtual Object {
    ItemType Type = ItemType::None;
    ItemTag Tags = ItemTag::None;
    /// A sprite key.
    std::string Icon;
    /// What one item is worth when items turn into a picture.
    float ConvertProfit = 0;

    /// "item_" and the type's name, as resource-change notifications name the item.
    const std::string& TypeString() const;

private:
    mutable std::string _typeString;
};

/// The catalogue of adventure items, one definition a kind.
struct ItemsDef : virtual Object {
    std::vector<Ref<ItemDef>> Items;

    /// The first definition of the kind, or none.
    Ref<ItemDef> Find(ItemType type) const;
};

/// An amount of one kind, as definitions write it.
struct ItemValueDef {
    ItemType Type = ItemType::None;
    int Amount = 0;
};

} // namespace TansyBrook
