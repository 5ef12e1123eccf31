/*
 * Gives definitions their values from the remote configuration, with a default that the definition
 * itself holds. Every Get goes through ReadRemote, which looks the provider up again and keeps
 * nothing, so newly loaded data shows at the next read. The list kind fetches its text by the same
 * path and then splits it.
 */
#include "defs/remote/remote_value_def.h"

#include "core/service_locator.h"
#include "defs/remote/remote_config.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

template <class T>
T ReadRemote(const std::string& key, const T& defaultValue) {
    const auto provider = ServiceLocatorHack::TryResolve<IRemoteConfigProvider>();
    // The HasKey test is needed even though Get takes a default: MockRemoteConfigProvider ignores
    // that default and would answer zero.
    return !key.empty() && provider && provider->HasKey(key) ? provider->Get(key, defaultValue) : defaultValue;
}

} // namespace

template <class T>
T RemoteDef<T>::Get() const {
    return ReadRemote(Key, DefaultValue);
}

// Get is defined in this file and not in the header, so each type needs its explicit instantiation
// here to link elsewhere.
#define DESCRIBE_REMOTE_DEF(Name, Type)                                                                                \
    template struct RemoteDef<Type>;                                                                                   \
    DESCRIBE(Name, ValueSource<Type>) {                                                                                \
        FIELD(Key);                                                                                                    \
        FIELD(DefaultValue);                                                                                           \
    }

DESCRIBE_REMOTE_DEF(RemoteIntDef, int)
DESCRIBE_REMOTE_DEF(RemoteFloatDef, float)
DESCRIBE_REMOTE_DEF(RemoteBoolDef, bool)
DESCRIBE_REMOTE_DEF(RemoteStringDef, std::string)

DESCRIBE(RemoteStringArrayDef, ValueSource<std::vector<std::string>>) {
    FIELD(Key);
    FIELD(DefaultValues);
}

std::vector<std::string> RemoteStringArrayDef::Get() const {
    // A missing key reads as an empty text, which counts as blank and so ends in DefaultValues. A
    // remote "a;b" gives the items "a" and "b", but a blank remote text cannot empty the list.
    return ParseRemoteValue(ReadRemote(Key, std::string())).value_or(DefaultValues);
}

std::optional<std::vector<std::string>> RemoteStringArrayDef::ParseRemoteValue(std::string_view text) {
    return IsBlank(text) ? std::nullopt : std::optional(Split(text, ';'));
}

} // namespace TansyBrook
