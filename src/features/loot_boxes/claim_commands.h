// The commands that fly pictures from their tiles in a box's window to where the player will find them. Both end once
// the flights are under way, so that the window can close.
#pragma once

#include "core/commands/command.h"

namespace TansyBrook {

class LevelData;
class LevelItemFactory;
class ResourceFlowOperation;
class Window;
class WindowManager;

/// The tween target of a picture's tile in a box's window.
std::string DroppedTileTarget(const LevelData& picture);

class ClaimLevelsCommandBase : public IExecutableAsyncCommand {
public:
    explicit ClaimLevelsCommandBase(std::vector<Ref<LevelData>> dropLevels) : _dropLevels(std::move(dropLevels)) {}

protected:
    /// A flight that still needs its effect and its target.
    Ref<ResourceFlowOperation> FlightOf(const Ref<LevelData>& picture, const Ref<Window>& owner);

    const std::vector<Ref<LevelData>> _dropLevels;

private:
    Inject<Container> _container;
    Inject<LevelItemFactory> _tiles;
};

/// To their own tiles in the open library, each of which appears as its picture lands.
class ClaimLevelsToCollectionCommand final : public ClaimLevelsCommandBase {
public:
    using ClaimLevelsCommandBase::ClaimLevelsCommandBase;
    Task<> Execute() override;

private:
    Inject<WindowManager> _windowManager;
};

/// To the main screen's play button, one after another.
class ClaimLevelsToFeedButtonCommand final : public ClaimLevelsCommandBase {
public:
    using ClaimLevelsCommandBase::ClaimLevelsCommandBase;
    Task<> Execute() override;

private:
    size_t _startedCount = 0;
};

} // namespace TansyBrook
