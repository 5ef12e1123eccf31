// The library's page of the story books that the player has completed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "binding/collection.h"
#include "library/levels_feed_window_page.h"
#include "library/tab_items.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace TansyBrook {

class EventsData;
class LevelsCollectionSetData;
class Window;
struct StoryBookOfferEventDef;

/// The window of a story book, which comes after the library; the story books bind it.
class IStoryBookWindows : public virtual Object {
public:
    /// A new window of the book, to create and activate.
    virtual Ref<Window> GetStoryBook(Ref<StoryBookOfferEventDef> book, bool isOpenedAutomatically,
                                     std::string context) = 0;
};

/// The card of one completed story book: the name of its first chapter's album and the covers of its first three.
/// A cover that the book lacks is empty.
class StoryBookSetItem final : public Context {
public:
    using ClickCallback = Callback<void(Ref<StoryBookSetItem>)>;

    /// The albums of the book's chapters, in chapter order; an album that is missing is none.
    StoryBookSetItem(std::vector<Ref<LevelsCollectionSetData>> data, ClickCallback onClick)
        : Data(std::move(data)), _clickCallback(std::move(onClick)) {}

    std::string Name() const;
    /// Of the chapter at that place, or none.
    Ref<Texture> CoverTexture(size_t index) const;

    void OnClick();
    void Dispose() override { _clickCallback = {}; }

    const std::vector<Ref<LevelsCollectionSetData>> Data;

private:
    ClickCallback _clickCallback;
};

/// The stories tab. The library makes it only once a story book is completed; its count stays 0.
class StoryBooksTabItem final : public LevelsFeedWindowBaseTabItem {
public:
    explicit StoryBooksTabItem(const Ref<TabList>& tabs)
        : LevelsFeedWindowBaseTabItem(LevelsFeedWindowTabType::StoriesFeed, tabs) {}

    void UpdateNotifications() override {}
};

/// The completed story books, in the order of the events' definitions, made once: a book completed while the page
/// lives is listed by a later window. A tap opens the book's window.
class LevelsStoriesPage final : public LevelsFeedWindowPage {
public:
    explicit LevelsStoriesPage(const Ref<LevelsFeedWindow>& window)
        : LevelsFeedWindowPage("UI/LevelsFeedWindow/LevelsStoriesPage", window) {}

    std::string Name() const override { return "ui.LevelsFeedTab.StoriesFeed"; }

    /// Whether the page has a book to list, and so the library its stories tab.
    static bool HasStories(const EventsData& events);

    const Ref<Collection<StoryBookSetItem>> Collections = New<Collection<StoryBookSetItem>>();

private:
    void Setup() override;
    Task<> HandleCollectionSetItemClick(Ref<StoryBookSetItem> item);

    Inject<Container> _container;
    Inject<EventsData> _events;
    Inject<LevelsCollectionData> _collections;
    Inject<IStoryBookWindows> _storyBooks;
    std::map<const Object*, Ref<StoryBookOfferEventDef>> _books;
};

} // namespace TansyBrook
