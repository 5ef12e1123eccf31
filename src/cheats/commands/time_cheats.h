// Commands on time: the shift of the game clock, and the speed of the engine's time.
#pragma once

#include <string>

#include "cheats/commands/general_cheats.h"

namespace TansyBrook {

class INativeToasts;
class ITimeProvider;

/// Adds the commands of this file to the menu.
void AddTimeCheats(CheatList& list);

/// Moves the game clock on (or back) and brings the timed events up to date at once. The caption shows the clock as
/// it was when the menu opened.
class ShiftTimeCheat final : public TaggedCheat {
public:
    ShiftTimeCheat(int shiftSeconds, std::string message)
        : TaggedCheat({"Time"}), _shiftSeconds(shiftSeconds), _message(std::move(message)) {}
    std::string Name() const override { return "UTC time " + _openedAt + " (" + _message + ")"; }
    void Execute() override;

private:
    void Setup() override;

    int _shiftSeconds;
    std::string _message;
    std::string _openedAt;
    Inject<ITimeProvider> _time;
    Inject<Container> _container;
    Inject<INativeToasts> _toasts;
};

/// Brings the game clock back to network time.
class ResetTimeShiftCheat final : public TaggedCheat {
public:
    ResetTimeShiftCheat() : TaggedCheat({"Time"}) {}
    std::string Name() const override { return "Reset time shift"; }
    void Execute() override;

private:
    Inject<ITimeProvider> _time;
    Inject<Container> _container;
};

/// Sets the speed of the engine's time until it is set again; the game clock does not follow it.
class SetTimeSpeedCheat final : public TaggedCheat {
public:
    explicit SetTimeSpeedCheat(float speed) : TaggedCheat({"Time"}), Speed(speed) {}
    std::string Name() const override;
    void Execute() override;

    const float Speed;
};

} // namespace TansyBrook
