#pragma once

#include <string>
#include <vector>

#include "core/commands/command.h"

namespace TansyBrook {

class CoreBackgroundController;
class IImagePlacement;
class IReplayRecorder;
struct LevelDef;

/// Tells the level flow that the painting of a picture has ended.
class FinishGameCommand : public virtual ICommand {
public:
    FinishGameCommand(Ref<IReplayRecorder> recorder, std::vector<std::string> skipScreens, Ref<LevelDef> coloringDef,
                      Callback<Task<>()> gameFinishTask, Weak<IImagePlacement> imagePlacement,
                      Weak<TansyBrook::CoreBackgroundController> background)
        : Recorder(std::move(recorder)),
          SkipScreens(std::move(skipScreens)),
          ColoringDef(std::move(coloringDef)),
          GameFinishTask(std::move(gameFinishTask)),
          ImagePlacement(std::move(imagePlacement)),
          CoreBackgroundController(std::move(background)) {}

    const Ref<IReplayRecorder> Recorder;
    /// The names of the end-of-level steps to leave out.
    const std::vector<std::string> SkipScreens;
    const Ref<LevelDef> ColoringDef;
    /// Winds up the painting features, such as the coins that are left; an empty one gives a finished task.
    const Callback<Task<>()> GameFinishTask;
    const Weak<IImagePlacement> ImagePlacement;
    const Weak<TansyBrook::CoreBackgroundController> CoreBackgroundController;
};

/// The last cell was painted. It is sent from inside the surface's Paint.
class FinishGameSuccessCommand final : public FinishGameCommand {
public:
    using FinishGameCommand::FinishGameCommand;
};

/// The picture failed, and the player neither continued nor restarted it.
class FinishGameFailCommand final : public FinishGameCommand {
public:
    using FinishGameCommand::FinishGameCommand;
};

} // namespace TansyBrook
