#pragma once

#include <string>

#include "defs/value_def.h"

namespace TansyBrook {

/// Settings that belong to no one feature.
struct CommonDef : virtual Object {
    /// An older version must be updated before it may run.
    StringDef CompatibleVersion;
    /// An older version is offered an update.
    StringDef SoftUpdateVersion;
    /// The MD5 of the testers' access code, in lower-case hexadecimal; from the setting CheatsCodeDigest, never from
    /// the definitions.
    std::string Password;
    FloatDef AdventureAutosavePeriodSeconds;
    FloatDef CoreAutosavePeriodSeconds;
};

} // namespace TansyBrook
