#pragma once

#include "binding/context.h"

namespace TansyBrook {

class LevelsCollectionSetData;

/// The card of one album.
class CollectionSetItem final : public Context {
public:
    using ClickCallback = Callback<void(Ref<CollectionSetItem>)>;

    explicit CollectionSetItem(Ref<LevelsCollectionSetData> album, ClickCallback onClick = {})
        : Data(std::move(album)), _clickCallback(std::move(onClick)) {}

    /// Also ends the album's time as a new one.
    void OnClick();
    void Dispose() override { _clickCallback = {}; }

    const Ref<LevelsCollectionSetData> Data;

private:
    ClickCallback _clickCallback;
};

} // namespace TansyBrook
