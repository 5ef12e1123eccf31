/*
 * Describes the story-book offer and its chapters, whose free or paid state follows from the
 * product id alone.
 */
#include "defs/liveops/story_book_offer_event_def.h"

#include <algorithm>

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StoryBookChapterDef) {
    FIELD(ProductId);
    FIELD(LevelsCollectionSetId);
}

DESCRIBE(StoryBookOfferEventDef, OfferEventDef) {
    FIELD(AnalyticsId);
    FIELD(Chapters);
}

bool StoryBookChapterDef::IsFree() const {
    return IsBlank(ProductId);
}

// The pointer leads into `Chapters`, so it holds only while that list stays unchanged and alive.
const StoryBookChapterDef* StoryBookOfferEventDef::FirstPaidChapter() const {
    const auto found =
        std::ranges::find_if(Chapters, [](const StoryBookChapterDef& chapter) { return !chapter.IsFree(); });
    return found == Chapters.end() ? nullptr : &*found;
}

} // namespace TansyBrook
