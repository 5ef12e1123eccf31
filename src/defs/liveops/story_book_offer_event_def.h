#pragma once

#include <string>
#include <vector>

#include "defs/liveops/offer_event_def.h"

namespace TansyBrook {

/// One chapter of a story book: a collection set, free or sold by a store product of its own.
struct StoryBookChapterDef {
    /// Whether the chapter is unlocked without a purchase: its product is empty or white space.
    bool IsFree() const;

    /// The id of the store product in the definitions that unlocks the chapter; blank for a free chapter.
    std::string ProductId;
    /// The collection set whose pictures, by its initial-levels tag, the chapter is.
    std::string LevelsCollectionSetId;
};

/// A picture story sold in chapters for a while. The player unlocks the chapters one after another and plays the
/// pictures of an owned chapter in order; the book is done when its last picture is. Its own `ProductId`, bought
/// anywhere, keeps the book running without an end, or starts it so.
struct StoryBookOfferEventDef : OfferEventDef {
    bool IsKeptOpenByPurchase() const override { return true; }
    /// The first chapter that is sold, or none when every chapter is free.
    const StoryBookChapterDef* FirstPaidChapter() const;

    /// Sent as the story's id in its analytics.
    std::string AnalyticsId;
    /// In reading order; at least one of them is paid.
    std::vector<StoryBookChapterDef> Chapters;
};

} // namespace TansyBrook
