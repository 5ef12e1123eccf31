#pragma once

#include <string>

namespace Engine {

/// Such as "ru_RU.UTF-8": the setting Locale, or else the environment's. A stepped game ignores the environment, so
/// that a script plays alike on every machine.
std::string DeviceLocale();

/// The two-letter country code in the locale, in capitals; empty when it names none.
std::string DeviceRegion();

} // namespace Engine
