/*
 * Lists the story books that the player has completed and reopens one on a tap. Setup walks the
 * event records in order, turns each completed book into an item made of its chapters'
 * collections, and remembers which book belongs to which item. A tap comes back through the
 * callback given to the items and is looked up in that map. HasStories applies the same test to
 * the records, so it tells whether Setup would list anything.
 */
#include "library/stories/levels_stories_page.h"

#include <algorithm>
#include <typeinfo>

#include "catalogue/collections/levels_collection_data.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "engine/render/texture.h"
#include "model/liveops/events_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/window.h"

namespace TansyBrook {

DESCRIBE(StoryBookSetItem, Context) {
    COMPUTED("Name", self.Name());
    // The names count from 1 and the indexes from 0. A book of two chapters has no third cover, so
    // CoverTexture3 is null.
    COMPUTED("CoverTexture1", self.CoverTexture(0));
    COMPUTED("CoverTexture2", self.CoverTexture(1));
    COMPUTED("CoverTexture3", self.CoverTexture(2));
    COMMAND(OnClick);
}

DESCRIBE(StoryBooksTabItem, LevelsFeedWindowBaseTabItem) {}

DESCRIBE(LevelsStoriesPage, LevelsFeedWindowPage) {
    PROPERTY(Collections);
}

namespace {

/// The record's book when the player has completed it. A kind made from the story book is some other offer, which
/// the stories do not list.
Ref<StoryBookOfferEventDef> CompletedStoryBook(const EventsData& events, const EventRecordDef& record) {
    const Ref<StoryBookOfferEventDef> book = record.Event.As<StoryBookOfferEventDef>();
    if (!book)
        return nullptr;
    // The cast above also accepts derived kinds; typeid on a reference gives the object's real
    // type, so only the exact class gets through.
    if (const StoryBookOfferEventDef& kind = *book; typeid(kind) != typeid(StoryBookOfferEventDef))
        return nullptr;
    // Completion is looked up by the record's id, not by the book, so two records with the same
    // book are judged separately.
    const bool isCompleted = std::ranges::find(events.CompletedEvents, record.Id) != events.CompletedEvents.end();
    return isCompleted ? book : nullptr;
}

} // namespace

std::string StoryBookSetItem::Name() const {
    return !Data.empty() && Data.front() ? Data.front()->Name() : std::string();
}

Ref<Texture> StoryBookSetItem::CoverTexture(size_t index) const {
    return index < Data.size() && Data[index] ? Data[index]->CoverTexture() : nullptr;
}

void StoryBookSetItem::OnClick() {
    _clickCallback(this);
}

bool LevelsStoriesPage::HasStories(const EventsData& events) {
    return std::ranges::any_of(events.Def()->Records, [&](const Ref<EventRecordDef>& record) {
        return CompletedStoryBook(events, *record) != nullptr;
    });
}

void LevelsStoriesPage::Setup() {
    const StoryBookSetItem::ClickCallback onClick(
        this, [this](Ref<StoryBookSetItem> item) { HandleCollectionSetItemClick(std::move(item)); });
    for (const Ref<EventRecordDef>& record : _events->Def()->Records) {
        const Ref<StoryBookOfferEventDef> book = CompletedStoryBook(*_events, *record);
        if (!book)
            continue;
        std::vector<Ref<LevelsCollectionSetData>> chapters;
        for (const StoryBookChapterDef& chapter : book->Chapters)
            chapters.push_back(_collections->GetCollection(chapter.LevelsCollectionSetId));
        const Ref<StoryBookSetItem> item = _container->Create<StoryBookSetItem>(std::move(chapters), onClick);
        // Stored before the item is listed, so an item that the view can show already has its
        // book.
        _books[item.Identity()] = book;
        Collections->Add(item);
    }
}

// Takes the item by value so that the coroutine holds its own reference. An item that is not in
// the map ends the call quietly.
Task<> LevelsStoriesPage::HandleCollectionSetItemClick(Ref<StoryBookSetItem> item) {
    const auto found = _books.find(item.Identity());
    if (found == _books.end())
        co_return;
    co_await _storyBooks->GetStoryBook(found->second, false, "LevelsFeed")->CreateAndActivateAsync();
}

} // namespace TansyBrook
