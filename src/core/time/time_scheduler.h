#pragma once

#include <map>
#include <string>

#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Named one-shot callbacks after whole seconds of real time; neither the time scale nor a shift of the game clock
/// moves them. Every owner makes its own, so the names are private.
class ITimeScheduler : public virtual Object {
public:
    /// Never calls back inside the call. Throws when the id is already pending.
    virtual void AddTask(const std::string& id, int delay, Callback<void()> task) = 0;
    /// False when the id was not pending.
    virtual bool RemoveTask(const std::string& id) = 0;
    virtual bool HasTask(const std::string& id) const = 0;
};

class CoroutineTimeScheduler final : public ITimeScheduler {
public:
    void AddTask(const std::string& id, int delay, Callback<void()> task) override;
    bool RemoveTask(const std::string& id) override;
    bool HasTask(const std::string& id) const override { return _pending.contains(id); }

private:
    Task<> Fire(std::string id, int delay, Callback<void()> task, CancellationToken token);

    std::map<std::string, CancellationSource> _pending;
};

} // namespace TansyBrook
