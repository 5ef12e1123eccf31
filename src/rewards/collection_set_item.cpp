/*
 * Exposes an album to the bindings and handles the click on its card. The computed values read
 * through Data, so the item holds no copies that could go stale.
 */
#include "rewards/collection_set_item.h"

#include "catalogue/collections/levels_collection_set_data.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionSetItem, Context) {
    PROPERTY(Data);
    COMPUTED("Name", self.Data->Name());
    COMPUTED("Description", self.Data->Description());
    COMPUTED("CollectionSize", self.Data->CollectionSize());
    COMPUTED("CompletedCount", self.Data->CompletedLevels->Count());
    COMPUTED("CoverTexture", self.Data->CoverTexture());
    COMPUTED("IsFromSubscription", self.Data->IsSubscriptionSet());
    COMMAND(OnClick);
}

void CollectionSetItem::OnClick() {
    // Marked before the callback runs, so the callback already finds the album viewed.
    Data->SetIsViewed(true);
    _clickCallback(this);
}

} // namespace TansyBrook
