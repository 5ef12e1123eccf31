#pragma once

#include <string>
#include <string_view>

#include "runtime/types/any.h"

namespace TansyBrook {

/// Turns described values into JSON text and back. Reading throws a JsonError.
class IJsonTextSerializer : public virtual Object {
public:
    /// Text that is not compact is indented.
    template <class T>
    std::string Serialize(const T& value, bool compact) const {
        return Write(PlaceOf(value), compact);
    }
    template <class T>
    T Deserialize(std::string_view json) const {
        T value{};
        Read(json, PlaceOf(value));
        return value;
    }

private:
    virtual std::string Write(Place value, bool compact) const = 0;
    virtual void Read(std::string_view json, Place value) const = 0;
};

/// For plain records such as saves: every member is written, and names must match exactly.
class EngineJsonTextSerializer : public IJsonTextSerializer {
    std::string Write(Place value, bool compact) const override;
    void Read(std::string_view json, Place value) const override;
};

/// For records that hold families of classes: empty members are left out, and names match in any letter case. Below an
/// interface, "$Type" must be a whole class name or an alias.
class ConverterJsonTextSerializer : public IJsonTextSerializer {
    std::string Write(Place value, bool compact) const override;
    void Read(std::string_view json, Place value) const override;
};

} // namespace TansyBrook
