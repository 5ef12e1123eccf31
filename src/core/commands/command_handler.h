#pragma once

#include <typeinfo>

#include "core/commands/command.h"

namespace TansyBrook {

/// Runs the commands of one type. Derive from CommandHandler<T>.
class ICommandHandler : public virtual Object {
public:
    virtual const std::type_info& Type() const = 0;
    /// Whether the command is of that type or derives from it.
    virtual bool Accepts(const ICommand& command) const = 0;
    virtual void Handle(ICommand& command) = 0;
};

/// The handler of the commands of type T.
template <class T>
class CommandHandler : public ICommandHandler {
public:
    const std::type_info& Type() const final { return typeid(T); }
    bool Accepts(const ICommand& command) const final { return dynamic_cast<const T*>(&command); }
    void Handle(ICommand& command) final { Handle(Ref<T>(&dynamic_cast<T&>(command))); }

    virtual void Handle(Ref<T> command) = 0;
};

} // namespace TansyBrook
