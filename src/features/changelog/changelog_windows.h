#pragma once

#include "notices/letter_window.h"

namespace TansyBrook {

class ILocalizationService;
struct VersionInfoDef;

class NewVersionLetterWindow final : public LetterWindow {
public:
    NewVersionLetterWindow() : LetterWindow("ui.letterwindow.title.newversion") {}
};

/// Lists what is new in a version.
class VersionChangelogWindow final : public Window {
public:
    VersionChangelogWindow(Ref<VersionInfoDef> versionInfo, bool containsRewards);

    /// Rich text with a gap between the lines, and a dash before each that is not numbered.
    static std::string FormatInfoLines(std::string_view info);
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Property<std::string>> InfoProperty = New<Property<std::string>>();
    const Ref<Property<bool>> ContainsRewardsProperty = New<Property<bool>>();
    const Ref<Property<std::string>> IllustrationPathProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> AppVersionProperty = New<Property<std::string>>();

private:
    void Setup() override;

    Inject<ILocalizationService> _localization;
    Ref<VersionInfoDef> _versionInfo;
};

} // namespace TansyBrook
