#pragma once

#include <vector>

#include "binding/bound_command.h"
#include "binding/variable_context.h"
#include "engine/scene/component.h"

namespace TansyBrook {

class BaseBinding;
class SceneComponentContext;

/// Holds the view-model for the bindings on its node and below. Its look-ups take a path as the binding has it, depth
/// prefix included; an error on the way is logged and counts as nothing found.
class DataContext : public Component {
public:
    /// The nearest one at or above the node, after skipping `depth` of them; the outermost when there are too few.
    static Ref<DataContext> FindFrom(const Ref<SceneObject>& node, int depth);

    const Ref<IContext>& GetContext() const { return _context; }

    Ref<PropertyBase> FindProperty(std::string_view path, BaseBinding* binding) const;
    template <class T>
    Ref<Property<T>> FindProperty(std::string_view path, BaseBinding* binding) const {
        return AsProperty<T>(FindProperty(path, binding));
    }
    Ref<Property<int>> FindEnumProperty(std::string_view path, BaseBinding* binding) const;
    Ref<CollectionBase> FindCollection(std::string_view path, BaseBinding* binding) const;
    Ref<Context> FindContext(std::string_view path, BaseBinding* binding) const;
    BoundCommand FindCommand(std::string_view path, BaseBinding* binding) const;
    BoundCommand FindParameterizedCommand(std::string_view path, BaseBinding* binding) const;

protected:
    /// Lets go of the view-model, which may well hold this component in turn.
    void OnDestroy() override { _context = nullptr; }

    Ref<IContext> _context;

private:
    template <class Read>
    auto Find(std::string_view what, std::string_view path, BaseBinding* binding, Read read) const;
};

/// Publishes a context component chosen in the template, or a view-model given before the bindings start.
class RootContext final : public DataContext {
public:
    /// Bindings that are already bound keep what they found.
    void SetContext(Ref<IContext> context) { _context = std::move(context); }

    Weak<SceneComponentContext> DefaultContext;

private:
    void OnCreate() override;
};

/// Publishes the view-model that the maker of a window, a row or a page gives it, with its place in a list.
class ItemDataContext : public DataContext {
public:
    /// Re-binds the bindings below at once, unless the node is inactive and `includeInactive` is not set. Which
    /// bindings those are is settled by the first call that reaches any.
    virtual void SetContext(Ref<IContext> context, bool includeInactive = false, bool updateMasterPath = true);
    /// Replaces the view-model and re-binds nothing.
    void SetPublicContext(Ref<IContext> context) { _context = std::move(context); }

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    int Index() const { return IndexProperty->GetValue(); }
    void SetIndex(int index) { IndexProperty->SetValue(index); }

    Event<> OnSelectedChange;
    const Ref<Property<int>> IndexProperty = New<Property<int>>();

private:
    std::vector<Weak<BaseBinding>> _bindings;
    bool _selected = false;
};

/// What the bindings below a VariableDataContext see.
class VariableContextContainer final : public Context {
public:
    const Ref<VariableContext<IContext>> DataVariableContext = New<VariableContext<IContext>>();
};

/// Publishes a replaceable view-model under the name `Data`; the bindings through it re-bind by themselves.
class VariableDataContext final : public DataContext {
public:
    VariableDataContext() { _context = _container; }

    void SetContext(const Ref<IContext>& context) { _container->DataVariableContext->SetValue(context); }

private:
    const Ref<VariableContextContainer> _container = New<VariableContextContainer>();
};

} // namespace TansyBrook
