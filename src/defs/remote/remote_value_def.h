#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/value_def.h"

namespace TansyBrook {

/// A value that the remote configuration may set; it is asked at every read. In code:
///
///     FloatDef _zoomLimit = New<RemoteFloatDef>("CoreZoomLimitMultiplier", 1.85f);
template <class T>
struct RemoteDef : ValueSource<T> {
    RemoteDef() = default;
    RemoteDef(std::string key, T defaultValue) : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    T Get() const override;

    std::string Key;
    T DefaultValue{};
};

using RemoteIntDef = RemoteDef<int>;
using RemoteFloatDef = RemoteDef<float>;
using RemoteBoolDef = RemoteDef<bool>;
using RemoteStringDef = RemoteDef<std::string>;

/// A list that the remote configuration may set, as a text whose items are separated by semicolons.
struct RemoteStringArrayDef : ValueSource<std::vector<std::string>> {
    RemoteStringArrayDef() = default;
    RemoteStringArrayDef(std::string key, std::vector<std::string> defaultValues)
        : Key(std::move(key)), DefaultValues(std::move(defaultValues)) {}

    std::vector<std::string> Get() const override;
    /// None for a blank text.
    static std::optional<std::vector<std::string>> ParseRemoteValue(std::string_view text);

    std::string Key;
    std::vector<std::string> DefaultValues;
};

} // namespace TansyBrook
