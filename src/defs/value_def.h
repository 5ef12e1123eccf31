#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

/// Where a ValueDef finds its value each time it is read. In JSON it is an object whose "$Type" names the kind.
template <class T>
class ValueSource : public virtual Object {
public:
    virtual T Get() const = 0;
};

/// A tunable value of a definition: a constant, written as bare JSON, or a source such as the remote configuration.
/// It converts to its plain type, and one that was never given reads as zero, false or empty.
template <class T>
class ValueDef {
public:
    ValueDef() = default;
    ValueDef(T constant) : _constant(std::move(constant)) {}
    ValueDef(const char* text)
        requires std::is_same_v<T, std::string>
        : _constant(text) {}
    template <class Source, class = Engine::Detail::IfPointerConverts<Source, ValueSource<T>>>
    ValueDef(const Ref<Source>& source) : _source(source) {}

    T Get() const { return _source ? _source->Get() : _constant.value_or(T()); }
    operator T() const { return Get(); }
    /// False when the definition leaves the value out or gives null.
    bool IsSet() const { return _source || _constant; }

    /// The kind and the present value, such as "[RemoteIntDef, 7]".
    std::string ToString() const;
    static ValueDef FromJson(const Json& json);
    Json ToJson() const;

private:
    std::optional<T> _constant;
    Ref<ValueSource<T>> _source;
};

using IntDef = ValueDef<int>;
using FloatDef = ValueDef<float>;
using BoolDef = ValueDef<bool>;
using StringDef = ValueDef<std::string>;
/// Has no bare form in JSON: a constant is {"$Type": "ConstantStringArrayDef", "Values": [...]}.
using StringArrayDef = ValueDef<std::vector<std::string>>;

} // namespace TansyBrook
