#pragma once

#include <string>
#include <string_view>

#include "binding/bound_command.h"
#include "binding/context.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

/// One walk of a dotted path. The constructor goes as far as the last name, recording the binding on the contexts it
/// passes; a To... function then reads that name as one kind of thing.
class PathLookup {
public:
    PathLookup(Object& start, std::string_view path, IBinding* binding);

    Ref<PropertyBase> ToProperty();
    Ref<Property<int>> ToEnumProperty();
    Ref<CollectionBase> ToCollection();
    Ref<Context> ToContext();
    BoundCommand ToCommand() const { return MakeCommand(false); }
    BoundCommand ToParameterizedCommand() const { return MakeCommand(true); }

    /// Which name an object that is present lacks. Empty when the path is sound, also if it meets an empty reference,
    /// an index beyond a list or a member of an unexpected type.
    std::string Miss() const;

private:
    /// What the current name can stand for on the current node.
    struct Candidates {
        const Member* Plain = nullptr;
        const Member* Observable = nullptr;
        const Member* Variable = nullptr;
        const Member* Command = nullptr;
        /// Set on a collection, for a name that is a number.
        std::optional<int> Index;

        bool HasValue() const { return Plain || Observable || Variable || Index; }
    };

    void Enter(Any node, std::string_view name);
    /// The value that the current name stands for.
    Any Read();
    Any ReadThrough(const Ref<Object>& variableContext);
    void Record(const Ref<Context>& context);
    BoundCommand MakeCommand(bool withParameter) const;

    IBinding* _binding;
    Any _node;
    Instance _instance;
    std::string _name;
    Candidates _found;
};

} // namespace TansyBrook
