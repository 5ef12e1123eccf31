#pragma once

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// A request of one feature to another. Its constructor takes the caller's arguments and its Inject members the
/// services. A command derives from this directly only when a registered handler runs it.
class ICommand : public virtual Object {};

/// A command that carries its own behaviour.
class IExecutableCommand : public virtual ICommand {
public:
    virtual void Execute() = 0;
};

/// A command that takes time. It stays alive while its Execute coroutine runs.
class IExecutableAsyncCommand : public virtual ICommand {
public:
    virtual Task<> Execute() = 0;
};

/// A command that takes time and gives a result; only ExecuteAsync runs it.
template <class Result>
class IExecutableAsyncResultCommand : public virtual ICommand {
public:
    virtual Task<Result> Execute() = 0;
};

/// A command that its owner can abort; the executor never does.
class IAbortableCommand : public virtual ICommand {
public:
    virtual void Abort() = 0;
};

} // namespace TansyBrook
