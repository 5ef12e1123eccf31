/*
 * Fills the changelog window from one version entry and turns its localized info into rich text.
 * The constructor sets the values that need no localization; Setup adds the text before it runs
 * the base class's setup. FormatInfoLines goes through the info line by line and asks IsNumbered
 * whether a line brings its own number or needs a dash.
 */
#include "features/changelog/changelog_windows.h"

#include <fmt/format.h>

#include "core/utils/app_build_info.h"
#include "defs/changelog/version_info_def.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

namespace {

/// Digits, a full stop and something after it.
bool IsNumbered(std::string_view line) {
    // A line of digits alone gives npos, which fails the size test. "1. New" passes with the stop
    // at index 1; "1." fails, as nothing follows the stop.
    const size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits < line.size() - 1 && line[digits] == '.';
}

} // namespace

DESCRIBE(NewVersionLetterWindow, LetterWindow) {}

DESCRIBE(VersionChangelogWindow, Window) {
    PROPERTY(InfoProperty);
    PROPERTY(ContainsRewardsProperty);
    PROPERTY(IllustrationPathProperty);
    PROPERTY(AppVersionProperty);
}

VersionChangelogWindow::VersionChangelogWindow(Ref<VersionInfoDef> versionInfo, bool containsRewards)
    : Window("VersionChangelog/Window", true), _versionInfo(std::move(versionInfo)) {
    ContainsRewardsProperty->SetValue(containsRewards);
    IllustrationPathProperty->SetValue(_versionInfo->Image);
    AppVersionProperty->SetValue(ApplicationVersion());
}

void VersionChangelogWindow::Setup() {
    InfoProperty->SetValue(FormatInfoLines(_localization->Localize(_versionInfo->Info)));
    Window::Setup();
}

std::string VersionChangelogWindow::FormatInfoLines(std::string_view info) {
    std::string text;
    bool isFirst = true;
    while (!info.empty()) {
        std::string_view line = info.substr(0, info.find('\n'));
        // The last line has no line break to remove with it, so the count is capped at what is
        // left: "ab\ncd" loses 3 characters, then 2.
        info.remove_prefix(std::min(line.size() + 1, info.size()));
        // Drops the carriage return of a Windows line ending. It must come after the removal
        // above, which counts that character.
        line.remove_suffix(line.ends_with('\r'));
        if (line.empty()) {
            // A blank line inside the text adds a bare line break; one that ends the text adds
            // nothing.
            text += info.empty() ? "" : "\n";
            continue;
        }
        // The gap goes before each non-empty line but the first, so the text neither starts nor
        // ends with it.
        if (!std::exchange(isFirst, false))
            text += "<line-height=34px><br></line-height>\n";
        text += IsNumbered(line) ? std::string(line) : fmt::format("— <indent=80px>{}</indent>", line);
    }
    return text;
}

} // namespace TansyBrook
