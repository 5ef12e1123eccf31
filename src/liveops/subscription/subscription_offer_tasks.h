#pragma once

#include <string>

#include "core/commands/command.h"
#include "core/queues/async_initialization_task.h"
#include "engine/graphs/state_machine.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class ITimeProvider;
class IWindowsService;
class SubscriptionController;

/// Opens the subscription window by itself where its gate lets it, and waits until it has closed and a purchase begun
/// in it has ended.
class ShowSubscriptionOfferTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

protected:
    virtual bool CanRunTask() const = 0;
    /// Notes the showing, before the window opens.
    virtual void OnTaskRun() {}

    Inject<SubscriptionController> _controller;
    Inject<IWindowsService> _windows;
};

/// The offer as the game starts.
class ShowSubscriptionOfferOnGameStartTask final : public ShowSubscriptionOfferTask {
protected:
    bool CanRunTask() const override;
    void OnTaskRun() override;

private:
    Inject<ITimeProvider> _time;
};

/// The offer as the player comes back from a picture.
class ShowSubscriptionOfferOnCoreQuitTask final : public ShowSubscriptionOfferTask {
protected:
    bool CanRunTask() const override;
    void OnTaskRun() override;

private:
    Inject<ITimeProvider> _time;
};

/// Pays a subscriber the periods that passed since the last time, and shows what they brought.
class ShowPeriodicSubscriptionRewardTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<SubscriptionController> _controller;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
};

/// Opens the offer for `context` and ends once it has closed and no purchase of it runs.
class ShowSubscriptionOfferCommand final : public IExecutableAsyncCommand {
public:
    explicit ShowSubscriptionOfferCommand(std::string context) : _context(std::move(context)) {}

    Task<> Execute() override;

private:
    std::string _context;
    Inject<IWindowsService> _windows;
};

/// A state of a story or tutorial graph that offers the subscription and sends `FinishEvent` once the window closed.
/// It counts as an offer after a picture, but not towards the count of automatic offers.
class ShowSubscriptionWindowAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string FinishEvent;

private:
    Task<> Show();
};

/// Sends `HaveSubscriptionEvent` or `NoSubscriptionEvent` as the state is entered.
class CheckSubscriptionAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string HaveSubscriptionEvent;
    std::string NoSubscriptionEvent;
};

} // namespace TansyBrook
