/*
 * Describes the item records for reading by field name, and gives items their notification name
 * and a look-up by type.
 */
#include "defs/adventures/items_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(ItemType, None, Wood, Grass, Stone, Key, Branch, Apple, Corn, Strawberry, Fuel, RustedAxe, SharpAxe,
              Berry, Mushroom, Secateurs, Grindstone, Rope, Stairs);
DESCRIBE_ENUM(ItemTag, None, Material, Food, Quest);

DESCRIBE(ItemDef) {
    FIELD(Type);
    FIELD(Tags);
    FIELD(Icon);
    FIELD(ConvertProfit);
}

DESCRIBE(ItemsDef) {
    FIELD(Items);
}

DESCRIBE(ItemValueDef) {
    FIELD(Type);
    FIELD(Amount);
}

const std::string& ItemDef::TypeString() const {
    // Built at the first call and then kept, so a later change of Type no longer alters it. Apple
    // gives item_Apple.
    if (_typeString.empty())
        _typeString = "item_" + EnumName(Type);
    return _typeString;
}

Ref<ItemDef> ItemsDef::Find(ItemType type) const {
    for (const Ref<ItemDef>& item : Items) {
        // Empty entries are skipped.
        if (item && item->Type == type)
            return item;
    }
    return nullptr;
}

} // namespace TansyBrook
