#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class EventsData;
class GameDef;
class IEventsController;
class ITimeProvider;
class IWindowsService;

/// Adds the commands of the timed events and their offers to the menu.
void AddOfferCheats(CheatList& list);

class ResetEventsCheat final : public ICheat {
public:
    std::string Name() const override { return "Reset Events"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<IEventsController> _events;
    std::vector<std::string> _tags = {"DEV"};
};

/// Opens the window of every offer of the definitions, one after another, each for an offer made up for the moment
/// that ends in 9999 seconds and never joins the running events.
class ShowAllOfferWindowsCheat final : public ICheat {
public:
    std::string Name() const override { return "ShowAllOfferWindows"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Task<> ShowAll();

    Inject<ITimeProvider> _time;
    Inject<GameDef> _gameDef;
    Inject<Container> _container;
    std::vector<std::string> _tags = {"UI"};
};

/// Forgets that the no-ads offers ever ran, so that they may start again like new ones. Saves nothing.
class ClearNoAdsEventCheat final : public ICheat {
public:
    std::string Name() const override { return "Clear NoADS event state"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<EventsData> _events;
    std::vector<std::string> _tags = {"Events"};
};

class ShowNoAdsOfferCheat final : public ICheat {
public:
    std::string Name() const override { return "Show NoADS offer"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Task<> Show();

    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"UI"};
};

} // namespace TansyBrook
