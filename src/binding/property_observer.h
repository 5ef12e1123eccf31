#pragma once

#include <string>

#include "binding/context.h"

namespace TansyBrook {

/// Lets code watch the value at a path as a binding component would, until it is disposed or dropped. It calls back on
/// each change of the value, and whenever the path comes to lead elsewhere.
template <class T>
class PropertyObserver final : public IBinding {
public:
    PropertyObserver(Weak<IContext> context, std::string path, Callback<void()> onChanged)
        : _context(std::move(context)), _path(std::move(path)), _onChanged(std::move(onChanged)) {}

    /// The default while the path leads nowhere.
    T Value() const { return _property ? _property->GetValue() : T(); }
    void SetValue(T value) {
        if (_property)
            _property->SetValue(std::move(value));
    }

    void OnContextChange() override {
        if (!_context)
            return;
        Unbind();
        Bind();
        _onChanged();
    }
    void Dispose() override {
        _context = nullptr;
        Unbind();
    }

private:
    void Setup() override { Bind(); }
    void Bind() {
        _property = _context->FindProperty<T>(_path, this);
        if (_property)
            _property->OnChange.Subscribe(this, [this] { _onChanged(); });
    }
    void Unbind() {
        if (_property)
            _property->OnChange.UnsubscribeAll(this);
    }

    Weak<IContext> _context;
    std::string _path;
    Callback<void()> _onChanged;
    Ref<Property<T>> _property;
};

} // namespace TansyBrook
