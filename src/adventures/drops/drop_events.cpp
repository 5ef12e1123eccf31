#include "adventures/drops/drop_events.h"

#include "catalogue/assets/addressables_utils.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "model/adventures/items_data.h"

namespace TansyBrook {

namespace {

/// A key that names no sprite is no error: the icon stays empty and still flies.
Ref<Sprite> LoadSprite(const std::string& key) {
    if (key.empty() || Assets::Current().Locations(key).empty())
        return nullptr;
    return AddressablesUtils::Load<Sprite>(key);
}

} // namespace

Ref<Sprite> ResourceDropEventData::LoadIcon() const {
    return LoadSprite(IconPath);
}

ItemDropEventData::ItemDropEventData(Ref<TansyBrook::ItemData> item, int amount, Vector3 worldPosition)
    : ItemData(std::move(item)) {
    Amount = amount;
    WorldPosition = worldPosition;
    IconPath = ItemData->Icon();
}

Ref<Sprite> ItemDropEventData::LoadIcon() const {
    return LoadSprite(IconPath);
}

} // namespace TansyBrook
