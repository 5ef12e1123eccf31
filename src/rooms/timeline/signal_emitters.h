// The markers a cutscene places on its timeline to change the game as the play head passes them. The scenario's
// receiver tells them apart by type and acts on each.
#pragma once

#include <string>

#include "engine/timeline/timeline_asset.h"
#include "launch/loading_screen.h"
#include "model/resources/resource_change_reason.h"
#include "rooms/timeline/skip_control.h"

namespace TansyBrook {

/// The base of the game's markers. Its notification id is empty: a receiver asks for the type.
class NotificationEmitter : public NotificationMarker {};

/// Sets the loading screen's look and state.
class LoadingScreenSignalEmitter final : public NotificationEmitter {
public:
    LoadingScreenType LoadingScreenType = LoadingScreenType::None;
    LoadingScreenState ScreenState = LoadingScreenState::Hidden;
};

/// Reports a step of a funnel.
class SendFunnelEventSignalEmitter final : public NotificationEmitter {
public:
    std::string FunnelId;
    int StepIdx = 0;
    std::string Context;
};

/// Reports resources the story spent.
class SendResourceSpentEventSignalEmitter final : public NotificationEmitter {
public:
    std::string Resource;
    int Amount = 0;
    ResourceChangeReason Reason = ResourceChangeReason::Unknown;
    std::string Context;
};

/// Reports a step of a tutorial.
class SendTutorialStepEventSignalEmitter final : public NotificationEmitter {
public:
    std::string StepId;
    std::string TutorialId;
    bool SendOnce = false;
};

/// Sets a story variable that holds "1" or nothing.
class SetBoolVariableSignalEmitter final : public NotificationEmitter, public IOutsideSkipSpans {
public:
    std::string_view Change() const override { return "sets a variable"; }

    std::string VariableName;
    bool Value = false;
};

/// Sets a story variable.
class SetVariableSignalEmitter final : public NotificationEmitter, public IOutsideSkipSpans {
public:
    std::string_view Change() const override { return "sets a variable"; }

    std::string VariableName;
    std::string Value;
};

/// Shows or hides a decoration of the rooms.
class SetDecorVisibleSignalEmitter final : public NotificationEmitter, public IOutsideSkipSpans {
public:
    std::string_view Change() const override { return "shows or hides a decoration"; }

    std::string DynamicObjectId;
    bool Activate = false;
};

enum class RewardWindowType { RewardWindow = 0, LetterWindow = 1 };

/// An old way to end a quest that a cutscene may still hold; the receiver only logs it.
class FinishQuestSignalEmitter final : public SignalEmitter {
public:
    bool ShowRewards = false;
    RewardWindowType RewardWindow = RewardWindowType::RewardWindow;
    /// A text key.
    std::string Text = "REWARDS FOR DAY";
    std::string Image;
};

} // namespace TansyBrook
