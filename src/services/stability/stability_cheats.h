// The testers' commands of failure reporting and memory: a crash or a hang on a delay, and freeing the engine's caches.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICrashANRDetector;
class INativeToasts;

/// Adds the commands of this file to the menu.
void AddStabilityCheats(CheatList& list);

/// Leaves the menu, says when, then has the detector crash the game or hang it after that many seconds.
class ForcedFailureCheat : public ICheat {
public:
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override { return false; }
    void Execute() override;

protected:
    ForcedFailureCheat(std::string what, int delaySeconds) : _what(std::move(what)), _delaySeconds(delaySeconds) {}
    virtual void Force(ICrashANRDetector& detector, int delaySeconds) = 0;

private:
    Inject<INativeToasts> _toasts;
    Inject<ICrashANRDetector> _detector;
    std::string _what;
    int _delaySeconds;
    std::vector<std::string> _tags = {"DEV"};
};

class ForceCrashCheat final : public ForcedFailureCheat {
public:
    explicit ForceCrashCheat(int delaySeconds) : ForcedFailureCheat("crash", delaySeconds) {}

private:
    void Force(ICrashANRDetector& detector, int delaySeconds) override;
};

class ForceANRCheat final : public ForcedFailureCheat {
public:
    explicit ForceANRCheat(int delaySeconds) : ForcedFailureCheat("ANR", delaySeconds) {}

private:
    void Force(ICrashANRDetector& detector, int delaySeconds) override;
};

/// Deletes the downloaded content bundles; they arrive again when next asked for.
class ClearCacheCheat final : public ICheat {
public:
    std::string Name() const override { return "ClearCache"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    std::vector<std::string> _tags = {"DEV"};
};

/// Lets the engine forget the assets that nothing holds any more.
class UnloadUnusedResourcesCheat final : public ICheat {
public:
    std::string Name() const override { return "UnloadUnusedResources"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    std::vector<std::string> _tags = {"DEV"};
};

} // namespace TansyBrook
