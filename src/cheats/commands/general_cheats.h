// Commands of general use that belong to no one feature: pictures and quests, screens and reports, and the developer's
// switches (interface, overlay, console, statistics, language, shader keywords, frame rate, marketing mode).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "services/localization/language.h"

namespace TansyBrook {

class GameDef;
class IAnalyticsService;
class ILevelsCollectionController;
class ICheatableLevelsCollectionController;
class ILocalizationService;
class IMapPinsController;
class IRemoteConfigProvider;
class LocationsData;
class SlotsController;
class SlotsData;
class IWindowsService;
class LevelsCollectionData;
class QuestsData;
class WindowManager;

/// Adds the commands of this file to the menu.
void AddGeneralCheats(CheatList& list);

/// A command with fixed tags.
class TaggedCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

protected:
    explicit TaggedCheat(std::vector<std::string> tags) : _tags(std::move(tags)) {}

private:
    std::vector<std::string> _tags;
};

/// Paints every cell left of the open picture, which then ends as if the player had painted it. Shown locked while no
/// picture is open; a tap then leaves the menu and fails, with nothing to finish.
class FinishImageCheat final : public TaggedCheat {
public:
    FinishImageCheat() : TaggedCheat({"FAVORITES"}) {}
    std::string Name() const override { return "Finish Image"; }
    bool IsLocked() const override;
    void Execute() override;

private:
    Inject<WindowManager> _windows;
};

class FinishAllQuestsCheat final : public TaggedCheat {
public:
    FinishAllQuestsCheat() : TaggedCheat({"META"}) {}
    std::string Name() const override { return "Finish all quests"; }
    void Execute() override;

private:
    Inject<QuestsData> _quests;
    Inject<GameDef> _gameDef;
};

class SetMapPinsLockedCheat final : public TaggedCheat {
public:
    explicit SetMapPinsLockedCheat(bool locked) : TaggedCheat({"META"}), _locked(locked) {}
    std::string Name() const override { return std::string(_locked ? "Lock" : "Unlock") + " map pins"; }
    void Execute() override;

private:
    bool _locked;
};

class ZoomOutCheat final : public TaggedCheat {
public:
    ZoomOutCheat() : TaggedCheat({"META"}) {}
    std::string Name() const override { return "Zoom out"; }
    void Execute() override;

private:
    Task<> ZoomOutLater();
};

/// Decorates every room, or one, with the items of that level: the slots open, and each gets its item of that level,
/// or its last one, free of charge.
class SetItemsCheat final : public TaggedCheat {
public:
    explicit SetItemsCheat(int itemLevel, std::optional<std::string> locationId = {})
        : TaggedCheat({"Locations"}), _itemLevel(itemLevel), _locationId(std::move(locationId)) {}
    std::string Name() const override;
    void Execute() override;

private:
    Inject<ILocalizationService> _localization;
    Inject<IAnalyticsService> _analytics;
    Inject<SlotsData> _slots;
    Inject<SlotsController> _slotsController;
    Inject<LocationsData> _locations;
    Inject<IMapPinsController> _mapPins;
    int _itemLevel;
    std::optional<std::string> _locationId;
};

/// Moves every album's current pictures to its finished ones; their progress stays as it is.
class FinishAllImagesCheat final : public TaggedCheat {
public:
    FinishAllImagesCheat() : TaggedCheat({"LEVELS"}) {}
    std::string Name() const override { return "Finish all images"; }
    void Execute() override;

private:
    Inject<LevelsCollectionData> _collections;
};

/// Completes that many of the pictures not yet collected, at most as many as there are, into the default album.
class CompleteLevelsAmountCheat final : public TaggedCheat {
public:
    explicit CompleteLevelsAmountCheat(int amount) : TaggedCheat({"LEVELS"}), _amount(amount) {}
    std::string Name() const override;
    void Execute() override;

private:
    Inject<ILevelsCollectionController> _controller;
    Inject<ICheatableLevelsCollectionController> _cheatableController;
    Inject<LevelsCollectionData> _collections;
    int _amount;
};

/// Switches the interface camera off; the cheat button brings it back.
class HideUICheat final : public TaggedCheat {
public:
    HideUICheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Hide UI"; }
    void Execute() override;

    static void SetUIVisibility(bool visible);
};

/// A report on the caches of the downloaded bundles.
class DisplayCacheInfoCheat final : public TaggedCheat {
public:
    DisplayCacheInfoCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Display Cache info"; }
    void Execute() override;

    static std::string Report();

private:
    Inject<IWindowsService> _windows;
};

class ShowStarsInfoScreenCheat final : public TaggedCheat {
public:
    ShowStarsInfoScreenCheat() : TaggedCheat({"UI"}) {}
    std::string Name() const override { return "Show StarsInfoScreen"; }
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
};

/// The big gift with that many rewards: gold, two boosters, then random gold.
class ShowGiftRewardScreenCheat final : public TaggedCheat {
public:
    explicit ShowGiftRewardScreenCheat(int count) : TaggedCheat({"UI"}), _count(count) {}
    std::string Name() const override;
    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    int _count;
};

class ShowRemoteConfigDataCheat final : public TaggedCheat {
public:
    ShowRemoteConfigDataCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Show Remote Config Data"; }
    void Execute() override;

private:
    Inject<IRemoteConfigProvider> _remoteConfig;
    Inject<IWindowsService> _windows;
};

class ShowTouchesDataCheat final : public TaggedCheat {
public:
    ShowTouchesDataCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override { return "Show Touches Data"; }
    void Execute() override;

    /// The report on the fingers down now.
    static std::string Report();

private:
    Inject<IWindowsService> _windows;
};

class SwitchCheatOverlayVisibilityCheat final : public TaggedCheat {
public:
    SwitchCheatOverlayVisibilityCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override;
    void Execute() override;
};

class SwitchConsoleVisibilityCheat final : public TaggedCheat {
public:
    SwitchConsoleVisibilityCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override;
    void Execute() override;
};

/// Steps the statistics overlay through its regimes, which are stored.
class SwitchDeviceStatsRegimeCheat final : public TaggedCheat {
public:
    enum class RegimeType { Off = 0, FPS = 1, Stats = 2, FullInfo = 3 };
    static constexpr std::string_view StatsRegimeKey = "debug.device-stats";

    SwitchDeviceStatsRegimeCheat() : TaggedCheat({"DEV"}) {}
    std::string Name() const override;
    void Execute() override;

    static int Regime();
    static void SetStoredRegime(int regime);
    /// Shows the panels of the regime on every statistics overlay of the scene.
    static void SetRegime(int regime);
    static int NextRegime(int regime) { return regime == 3 ? 0 : regime + 1; }
};

class SwitchLanguageCheat final : public TaggedCheat {
public:
    explicit SwitchLanguageCheat(TansyBrook::Language language) : TaggedCheat({"DEV"}), Language(language) {}
    std::string Name() const override;
    void Execute() override;

    const TansyBrook::Language Language;

private:
    Inject<ILocalizationService> _localization;
};

/// Marketing mode, until the game restarts: no analytics, and the cheat button out of sight.
class EnableForMarketingCheat final : public TaggedCheat {
public:
    EnableForMarketingCheat() : TaggedCheat({"DEV", "FAVORITES"}) {}
    std::string Name() const override { return "ENABLE FOR MARKETING"; }
    void Execute() override;

private:
    Inject<IAnalyticsService> _analytics;
};

/// Turns a keyword of every shader on or off.
class SwitchShaderKeywordCheat final : public ICheat {
public:
    explicit SwitchShaderKeywordCheat(std::string keyword, std::optional<std::string> name = {},
                                      std::optional<std::string> tag = {});
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override;
    void Execute() override;

private:
    std::string _keyword;
    std::optional<std::string> _name;
    std::string _tag;
    mutable std::vector<std::string> _tags;
};

enum class VSyncSettings { VSync2 = 0, VSync1 = 1, VSync0 = 2, FPS30 = 3, FPS60 = 4, FPS120 = 5, FPS5 = 6 };

/// Sets the target frame rate and the vertical-sync count.
class VSyncSettingsCheat final : public TaggedCheat {
public:
    /// Throws std::out_of_range for an index outside the settings.
    explicit VSyncSettingsCheat(int settingsIndex);
    explicit VSyncSettingsCheat(VSyncSettings setting) : VSyncSettingsCheat(static_cast<int>(setting)) {}
    std::string Name() const override { return _name; }
    void Execute() override;

private:
    int _index;
    std::string _name;
};

} // namespace TansyBrook
