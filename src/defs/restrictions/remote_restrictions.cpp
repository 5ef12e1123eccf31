/*
 * Compares a remote value with one written in the definitions. A single template serves four value
 * types, and T also picks the provider's typed getter through Get. The provider is asked at every
 * test, so the answer follows the data it holds at that moment.
 */
#include "core/service_locator.h"
#include "defs/remote/remote_config.h"
#include "defs/restriction_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// The remote value of that key, which is zero, false or empty when there is none, is exactly `Value`.
template <class T>
struct RemoteRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        // With T() as the default, a bool restriction whose Value is false passes when the key is
        // missing, and one whose Value is true fails. Floats are compared exactly too, with no
        // tolerance.
        return ServiceLocatorHack::Resolve<IRemoteConfigProvider>()->Get(Key, T()) == Value;
    }
    // RestrictionDefUtils::IsPassesWithLog writes this name in its line.
    std::string ToString() const override { return std::string(Registry::Get().TypeOf(*this).Name); }

    std::string Key;
    T Value{};
};

#define DESCRIBE_REMOTE_RESTRICTION(Name, Type)                                                                        \
    using Name = RemoteRestrictionDef<Type>;                                                                           \
    DESCRIBE(Name, RestrictionDef) {                                                                                   \
        FIELD(Key);                                                                                                    \
        FIELD(Value);                                                                                                  \
    }

// Obsolete: use BoolRestrictionDef instead.
DESCRIBE_REMOTE_RESTRICTION(RemoteBoolRestrictionDef, bool)
DESCRIBE_REMOTE_RESTRICTION(RemoteIntRestrictionDef, int)
DESCRIBE_REMOTE_RESTRICTION(RemoteFloatRestrictionDef, float)
DESCRIBE_REMOTE_RESTRICTION(RemoteStringRestrictionDef, std::string)

} // namespace TansyBrook
