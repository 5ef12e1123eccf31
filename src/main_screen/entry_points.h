#pragma once

#include <string>

#include "runtime/objects/object.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Container;
}

namespace TansyBrook {

class Context;
class LevelData;
class Window;
class WidgetBase;
struct WidgetDef;
enum class WidgetType;

/// The ways from the main screen into the features that come after it. Each feature binds the one it serves.

/// What the picture tile and the continue button start; the level binds it.
class IMainScreenLevels : public virtual Object {
public:
    /// Opens the start window of the picture.
    virtual void Play(Ref<LevelData> level) = 0;
    /// Offers to go back into the picture.
    virtual void OfferToContinue(Ref<LevelData> level) = 0;
};

/// The shop that a counter of the resource bar opens.
class IResourceShop : public virtual Object {
public:
    /// Whether the shop is showing already, so that another press is ignored.
    virtual bool IsOpen() const = 0;
    virtual void Open(std::string referralSource) = 0;
};

/// The quests' dashboard, which the quests button, the stars' explanations and the story's news open; the quests
/// bind it.
class IDashboardWindows : public virtual Object {
public:
    /// A new dashboard, to create and activate.
    virtual Ref<Window> GetDashboard() = 0;
};

/// The Mall, which the main screen's button and the library's shop buttons open; the Mall binds it.
class IMallWindows : public virtual Object {
public:
    static constexpr char PicturesStorePath[] = "PicturesStore/";
    static constexpr char CollectionsPath[] = "PicturesStore/Collections";

    /// The main screen's button into the Mall.
    virtual Ref<Context> CreateWidget() = 0;
    /// Opens the Mall and takes it to the place the path names ("PicturesStore/": the pictures store); ends once it
    /// has opened. An empty path leaves it at its store list.
    virtual Task<> Show(std::string navigationPath) = 0;
};

/// The bar of the running events' items that a screen shows for its placement; the events bind it.
class IEventBars : public virtual Object {
public:
    /// A new bar that follows the running events whose records allow the placement; the screen that shows it disposes
    /// it.
    virtual Ref<Context> CreateEventBar(std::string placementId) = 0;
};

/// Sells energy; the shop binds it.
class IEnergyShop : public IResourceShop {};
/// Sells gameplay energy; the level binds it.
class IGameplayEnergyShop : public IResourceShop {};
/// Sells gold for real money; the bank binds it.
class IBank : public IResourceShop {};

} // namespace TansyBrook
