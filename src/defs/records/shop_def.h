#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

enum class PackSticker { BestPrice, MostPopular };

/// A store product as the bank shows it.
struct PackDef : virtual Object {
    /// A text key.
    std::string Name;
    /// A template key.
    std::string Banner;
    std::string ProductId;
    /// The highest is shown first.
    float Priority = 0;
    /// Belongs in the row of small packs.
    bool IsMini = false;
    std::optional<PackSticker> Sticker;
};

/// The bank of gold packs.
struct ShopDef : virtual Object {
    std::vector<Ref<PackDef>> Packs;
    /// The positions in Packs of those that the collapsed bank shows, in the order it shows them.
    std::vector<int> ShortList;
};

} // namespace TansyBrook
