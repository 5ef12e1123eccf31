#pragma once

#include <string>

#include "runtime/values/date_time.h"

namespace TansyBrook {

class ILocalizationService;

/// Which units a span shows when it has days, hours, minutes or only seconds.
enum class ComplexTimeFormat { DHM_HMS_MS_S, DH_HM_MS_S };
/// Which units a span of a day or more shows; a shorter one reads like a clock.
enum class TimeFormat { DH_HHMMSS, DHMM_HHMMSS };

/// The largest units of a span in the current language, in bold: "<b>1d 2h</b>".
std::string FormatComplexTime(Engine::TimeSpan span, ComplexTimeFormat format,
                              const ILocalizationService& localization);
/// "1d 2h" or "1d 2h 05m" with the units of the current language, the short words that FormatComplexTime uses
/// too; a span under a day reads "05:03:09" in every language.
std::string FormatTimeSpan(Engine::TimeSpan span, TimeFormat format, const ILocalizationService& localization);

} // namespace TansyBrook
