/*
 * Fills the cheat menu with the general commands and carries them out. AddGeneralCheats decides
 * which commands exist, partly from the rooms and slots of the running game; after that, Name
 * gives a command its label and Execute does its work. Commands reach the game through injected
 * services, or look up the scene and the service locator at the moment they run. Many end by
 * closing the menu, some close it before their work, and a few leave it open.
 */
#include "cheats/commands/general_cheats.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/collections/reward_mutator_def.h"
#include "catalogue/pictures/level_data.h"
#include "cheats/cheat_window.h"
#include "cheats/debug_enabler.h"
#include "cheats/debug_message_window.h"
#include "cheats/debug_overlay.h"
#include "core/cheats/cheat_mode.h"
#include "core/logging/log.h"
#include "core/random/random_generator.h"
#include "core/service_locator.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/quests/quests_def.h"
#include "defs/remote/remote_config.h"
#include "defs/rooms/room_def.h"
#include "defs/rooms/slots_def.h"
#include "engine/assets/content_bundles.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/debug/stats_overlay.h"
#include "main_screen/map_pins.h"
#include "main_screen/stars_info.h"
#include "model/quests/quests_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "rewards/reward_window.h"
#include "rooms/slots_controller.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "services/localization/localization_service.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

// Time between closing the menu and moving the camera.
constexpr double ZoomOutDelaySeconds = 0.225;
constexpr int GiftGold = 100;
constexpr int GiftBoosters = 6;
// Upper bound of the random draw for the fourth gift reward and those after it.
constexpr int GiftMostRandomGold = 1499;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

void ShowMessage(IWindowsService& windows, std::string message) {
    windows.GetScreen<DebugMessageWindow>(std::move(message))->Activate();
}

struct VSyncRow {
    int TargetFrameRate;
    int VSyncCount;
};

// Indexed by the value of VSyncSettings, so the order must follow that enum: row 3 is {30, 0} and
// belongs to FPS30. A new row needs an enumerator at the same position and a name in the
// description at the end.
constexpr VSyncRow VSyncRows[] = {{-1, 2}, {-1, 1}, {-1, 0}, {30, 0}, {60, 0}, {120, 0}, {5, 0}};

} // namespace

void AddGeneralCheats(CheatList& list) {
    using enum CheatSlot;
    list.Add<FinishImageCheat>(FinishImage);
    list.Add<FinishAllQuestsCheat>(FinishAllQuests);
    list.Add<SetMapPinsLockedCheat>(MapPins, true);
    list.Add<SetMapPinsLockedCheat>(MapPins, false);
    list.Add<ZoomOutCheat>(ZoomOut);
    // Without a location the command covers all rooms; slots with fewer items fall back to their
    // last one.
    for (const int level : {0, 1, 2, 3})
        list.Add<SetItemsCheat>(SetItems, level, std::optional<std::string>());
    const Ref<Container>& maker = list.Maker();
    const Ref<SlotsData> slots = maker->Resolve<SlotsData>();
    for (const Ref<RoomData>& room : maker->Resolve<LocationsData>()->Rooms()) {
        const std::vector<Ref<SlotData>> roomSlots = slots->GetSlotsFromLocation(*room);
        // The slot with the longest item list sets how many commands the room gets. Slots with 1,
        // 3 and 2 items give levels 0, 1 and 2, and a room without slots or items gets no command
        // of its own.
        size_t mostItems = 0;
        for (const Ref<SlotData>& slot : roomSlots)
            mostItems = std::max(mostItems, slot->Def->Items.size());
        for (int level = 0; level < static_cast<int>(mostItems); ++level)
            list.Add<SetItemsCheat>(SetItems, level, std::optional<std::string>(room->Def->Id));
    }
    list.Add<FinishAllImagesCheat>(FinishAllImages);
    list.Add<CompleteLevelsAmountCheat>(CompleteLevelsAmount, 10);
    list.Add<HideUICheat>(HideUI);
    list.Add<ShowStarsInfoScreenCheat>(ShowStarsInfo);
    for (const int count : {0, 1, 3, 5, 8})
        list.Add<ShowGiftRewardScreenCheat>(GiftReward, count);
    list.Add<SwitchDeviceStatsRegimeCheat>(DeveloperSwitches);
    list.Add<SwitchCheatOverlayVisibilityCheat>(DeveloperSwitches);
    list.Add<SwitchConsoleVisibilityCheat>(DeveloperSwitches);
    list.Add<ShowRemoteConfigDataCheat>(DeveloperSwitches);
    list.Add<SwitchLanguageCheat>(SwitchLanguage, Language::Russian);
    list.Add<EnableForMarketingCheat>(EnableForMarketing);
    list.Add<DisplayCacheInfoCheat>(CacheInfo);
    list.Add<ShowTouchesDataCheat>(TouchesData);
    list.Add<SwitchShaderKeywordCheat>(HighlightingKeyword, std::string("DISABLE_HIGHLIGHTING"),
                                       std::optional<std::string>("Switch selected color highlighting"),
                                       std::optional<std::string>("Tweaks"));
    // Running over the table itself keeps the index within the range that the command's
    // constructor accepts.
    for (int index = 0; index < static_cast<int>(std::size(VSyncRows)); ++index)
        list.Add<VSyncSettingsCheat>(VSync, index);
    // No name or tag is given here, so the label tells whether a tap enables or disables the
    // keyword, and the tag becomes SHADER.
    for (const char* keyword :
         {"GRID_ON_PAINTED_PIXELS_HIDDEN", "MORE_ACCURATE_CELL_UV", "TRANSPARENT_NOT_HIGHLIGHTED_DIGITS"})
        list.Add<SwitchShaderKeywordCheat>(ShaderKeywords, std::string(keyword));
}

bool FinishImageCheat::IsLocked() const {
    return !_windows->GetWindow<PixelScreen>();
}

void FinishImageCheat::Execute() {
    CheatWindow::Close();
    // Two ways to finish a picture. The open painting screen is tried first; an exception there,
    // including the one thrown just below when no picture is open, is logged and leads to the
    // placement found in the scene.
    try {
        const Ref<PixelScreen> screen = _windows->GetWindow<PixelScreen>();
        if (!screen || !screen->Image())
            throw std::logic_error("No picture is being painted");
        const Ref<PixelImageView> image = screen->Image();
        // Gathered first and painted in one call, so the image isn't changed while its pixels are
        // being walked. Null entries and cells already painted are left out.
        PixelList left;
        for (const Ref<Pixel>& pixel : image->Pixels()) {
            if (pixel && !pixel->IsPainted)
                left.push_back(pixel);
        }
        // A picture with nothing left to paint gets no Paint call, and that counts as success: the
        // fallback isn't used.
        if (!left.empty())
            image->Paint(left, true, {PaintContext::SourceType::Cheat});
    } catch (const std::exception& error) {
        Log::Exception(error);
        const std::vector<Ref<IImagePlacement>> placements = Scene::Current().FindAll<IImagePlacement>();
        // With no placement there is nothing to finish, and with several there is no telling which
        // is meant. This exception leaves Execute, by which time the menu is already closed.
        if (placements.size() != 1)
            throw std::logic_error("There is no one picture to finish");
        placements.front()->Finish();
    }
}

// Works in two passes: quests neither completed nor active are started first, then the active list
// is emptied. Quests that were already under way are thus finished together with the new ones.
void FinishAllQuestsCheat::Execute() {
    for (const Ref<QuestDef>& quest : _gameDef->Quests->Quests) {
        if (!_quests->CompletedQuests.Contains(quest->Id) && !_quests->FindActiveQuest(quest->Id))
            _quests->AddNewQuest(quest);
    }
    // Takes the front quest anew on each pass instead of iterating, because Remove changes the
    // list. The removal is also what brings the loop to its end.
    while (_quests->ActiveQuests->HasItems()) {
        const Ref<QuestData> first = _quests->ActiveQuests->Items().front();
        first->SetState(QuestState::Finished);
        _quests->ActiveQuests->Remove(first);
    }
    CheatWindow::Close();
}

// The controller is looked up when the command runs, not when the menu is built. The menu stays
// open afterwards.
void SetMapPinsLockedCheat::Execute() {
    const Ref<IMapPinsController> pins = ServiceLocatorHack::Resolve<IMapPinsController>();
    if (_locked)
        pins->Lock();
    else
        pins->Unlock();
}

void ZoomOutCheat::Execute() {
    CheatWindow::Close();
    // Nobody awaits this task, so Execute returns at once and the zoom follows by itself.
    ZoomOutLater();
}

// Uses no member of the command, which may be gone with the menu by the time the wait ends.
// Exceptions are caught inside, since there is no caller left to receive them. Only the first
// camera found is zoomed out, and without one nothing happens.
Task<> ZoomOutCheat::ZoomOutLater() {
    try {
        co_await Delay(ZoomOutDelaySeconds);
        const std::vector<Ref<WorldCameraBehaviour>> cameras = Scene::Current().FindAll<WorldCameraBehaviour>();
        if (!cameras.empty())
            cameras.front()->ZoomOut();
    } catch (const std::exception&) {
        // The world went away while it waited.
    }
}

// Level 0 and below read "Destroyed", level 2 reads "Level 2". The room's name is localized on
// each call; a room that isn't found leaves that part of the label empty.
std::string SetItemsCheat::Name() const {
    const std::string level = _itemLevel < 1 ? "Destroyed" : fmt::format("Level {}", _itemLevel);
    if (!_locationId)
        return "Set " + level + " in all locations";
    std::string room;
    if (const Ref<RoomData> data = _locations->FindLocationDataById(*_locationId))
        room = _localization->Localize(data->Def->Name, true);
    return "Set " + level + " in " + room;
}

void SetItemsCheat::Execute() {
    {
        // Lives until the end of the inner block, so analytics is suspended while slots are
        // acquired and installed, but no longer when the pins are updated.
        const DisabledAnalyticsScope suspended(_analytics.Get());
        for (const Ref<RoomData>& room : _locations->Rooms()) {
            if (_locationId && room->Def->Id != *_locationId)
                continue;
            for (const Ref<SlotData>& slot : _slots->GetSlotsFromLocation(*room)) {
                const std::vector<Ref<SlotItemDef>>& items = slot->Def->Items;
                // Must come before the index is worked out: with no items, size() - 1 would wrap
                // round to a huge number.
                if (items.empty())
                    continue;
                slot->SetState(SlotState::Unlocked);
                // Clamped at both ends. Level 3 in a slot with two items gives min(3, 1) = 1, the
                // last item; a negative level gives the first.
                const Ref<SlotItemDef>& item = items[std::min<size_t>(std::max(_itemLevel, 0), items.size() - 1)];
                // A null item leaves the slot unlocked, with nothing acquired for it.
                if (!item)
                    continue;
                // The slot's data takes the item first, then the controller installs the same item
                // by its id.
                slot->Acquire(item->Id);
                _slotsController->InstallSlotItem(item->Id);
            }
        }
    }
    // Once, after all the rooms are done, rather than for each slot.
    _mapPins->Update();
    CheatWindow::Close();
}

void FinishAllImagesCheat::Execute() {
    for (const Ref<LevelsCollectionSetData>& collection : _collections->Collections->Items()) {
        for (const Ref<LevelData>& level : collection->CurrentLevels->Items())
            collection->CompletedLevels->Add(level);
        // Cleared only after the loop, which is still reading this list while it copies the levels
        // over.
        collection->CurrentLevels->Clear();
    }
    CheatWindow::Close();
}

std::string CompleteLevelsAmountCheat::Name() const {
    return fmt::format("Complete {} levels", _amount);
}

// Completed levels go to the default collection, whichever collection they might otherwise have
// come from.
void CompleteLevelsAmountCheat::Execute() {
    const LevelList levels = _controller->GetAllNotCollectedLevels();
    const Ref<LevelsCollectionSetData> defaultSet = _collections->GetDefaultCollection();
    const Ref<LevelDataMutatorDef> mutator = _collections->Def()->LevelsDataMutator;
    // A negative amount counts as 0 before the cast, which would otherwise turn it into a huge
    // number. With 10 asked for and 4 left, 4 are completed.
    const size_t count = std::min(levels.size(), static_cast<size_t>(std::max(_amount, 0)));
    for (size_t index = 0; index < count; ++index) {
        const Ref<LevelData>& level = levels[index];
        level->SetProgressState(ProgressStateType::Completed);
        // The mutator is optional. Where there is one, it sees the level already marked as
        // completed, and before it joins the collection.
        if (mutator)
            mutator->Apply(level);
        defaultSet->CompletedLevels->Add(level);
    }
    // Announced once, after the loop, so that listeners meet the finished collection and not one
    // half filled.
    _cheatableController->InvokeOnChange();
    CheatWindow::Close();
}

void HideUICheat::Execute() {
    CheatWindow::SetUIHidden(true);
    SetUIVisibility(false);
    CheatWindow::Close();
}

// Does nothing when there is no window manager or it has no interface camera, so it can be called
// before the interface exists.
void HideUICheat::SetUIVisibility(bool visible) {
    const Ref<WindowManager> windows = ServiceLocatorHack::TryResolve<WindowManager>();
    if (const Ref<Camera> camera = windows ? Ref<Camera>(windows->UiCamera()) : nullptr)
        camera->SetEnabled(visible);
}

// Sizes are whole kilobytes, rounded down: 1536 bytes read as 1 Kb. An exception doesn't lose the
// report; its text is added after the caches already listed.
std::string DisplayCacheInfoCheat::Report() {
    constexpr int64_t Kb = 1024;
    std::string report;
    try {
        const std::vector<ContentBundles::CacheInfo> caches = ContentBundles::Current().Caches();
        for (size_t index = 0; index < caches.size(); ++index) {
            const ContentBundles::CacheInfo& cache = caches[index];
            // Puts line breaks between caches only, not before the first.
            if (!report.empty())
                report += "\n";
            // An unlimited cache has no meaningful total or free space to print, so it gets the
            // shorter text.
            if (cache.MaximumAvailableStorageBytes != ContentBundles::CacheInfo::Unlimited)
                report += fmt::format("[Cache #{}] {}\n{} Kb occupied from {} Kb available (Free: {} Kb)", index,
                                      cache.Path.string(), cache.OccupiedBytes / Kb,
                                      cache.MaximumAvailableStorageBytes / Kb, cache.FreeBytes / Kb);
            else
                report += fmt::format("[Cache #{}] {}\n{} Kb occupied, cache size isn't limited.", index,
                                      cache.Path.string(), cache.OccupiedBytes / Kb);
        }
    } catch (const std::exception& error) {
        report += "\n====== ERROR OCCURRED ======\n";
        report += error.what();
    }
    return report;
}

void DisplayCacheInfoCheat::Execute() {
    ShowMessage(*_windows, Report());
    CheatWindow::Close();
}

void ShowStarsInfoScreenCheat::Execute() {
    CheatWindow::Close();
    _windows->GetScreen<StarsInfoScreen>()->Activate();
}

std::string ShowGiftRewardScreenCheat::Name() const {
    return fmt::format("Show Gift reward ({} Rewards)", _count);
}

// The rewards build up with the count: 0 opens the window with an empty list, 1 gives 100 gold, 2
// adds six bombs, 3 adds six dogs.
void ShowGiftRewardScreenCheat::Execute() {
    RewardList rewards;
    if (_count >= 1)
        rewards.push_back(New<ResourceRewardDef>(ResourceType::Gold, GiftGold));
    if (_count >= 2)
        rewards.push_back(New<BoosterRewardDef>(BoosterType::Bomb, GiftBoosters));
    if (_count >= 3)
        rewards.push_back(New<BoosterRewardDef>(BoosterType::Dog, GiftBoosters));
    RandomGenerator random;
    // Starts at 4 because the first three rewards are fixed. A count of 5 draws gold twice, a
    // count of 3 not at all.
    for (int index = 4; index <= _count; ++index)
        rewards.push_back(New<ResourceRewardDef>(ResourceType::Gold, random.Range(1, GiftMostRandomGold)));
    CheatWindow::Close();
    _windows->GetScreen<RewardWindow>(std::string("BigGift"), rewards)->Activate();
}

void ShowRemoteConfigDataCheat::Execute() {
    ShowMessage(*_windows, _remoteConfig->DumpData());
    CheatWindow::Close();
}

// The number in brackets is only the place in the list; the finger's own id is printed separately.
// Without touches the report is the count line alone.
std::string ShowTouchesDataCheat::Report() {
    const std::vector<Touch>& touches = Input::Touches();
    std::string report = fmt::format("Touches count: {}", touches.size());
    for (size_t index = 0; index < touches.size(); ++index) {
        const Touch& touch = touches[index];
        report += fmt::format("\n[{}]\tType: {}", index, touch.FingerId == Input::MouseFingerId ? "Mouse" : "Direct");
        report += fmt::format("\n\t\tPhase: {}", EnumName(touch.Phase));
        report += fmt::format("\n\t\tFingerId: {}", touch.FingerId);
    }
    return report;
}

void ShowTouchesDataCheat::Execute() {
    ShowMessage(*_windows, Report());
    CheatWindow::Close();
}

// The label gives the state that a tap would lead to, not the present one: "False" means that the
// overlay is now on.
std::string SwitchCheatOverlayVisibilityCheat::Name() const {
    return fmt::format("Change overlay visibility to {}", TrueOrFalse(!DebugEnabler::IsOverlayEnabled()));
}

// Reads the state again when it runs, so it reverses what is in force then, even if that changed
// after the label was made.
void SwitchCheatOverlayVisibilityCheat::Execute() {
    DebugEnabler::SwitchOverlay(!DebugEnabler::IsOverlayEnabled());
    CheatWindow::Close();
}

// Like the overlay's label, this names the state to come.
std::string SwitchConsoleVisibilityCheat::Name() const {
    return fmt::format("Change console visibility to {}", TrueOrFalse(!DebugEnabler::IsConsoleEnabled()));
}

void SwitchConsoleVisibilityCheat::Execute() {
    DebugEnabler::SwitchConsole(!DebugEnabler::IsConsoleEnabled());
    CheatWindow::Close();
}

// FPS is the regime until one has been stored. The stored number isn't checked here, so callers
// must cope with values outside RegimeType.
int SwitchDeviceStatsRegimeCheat::Regime() {
    return StoredSettings::Current().GetInt(StatsRegimeKey, static_cast<int>(RegimeType::FPS));
}

void SwitchDeviceStatsRegimeCheat::SetStoredRegime(int regime) {
    StoredSettings::Current().SetInt(StatsRegimeKey, regime);
}

// The panels add up with the regime: 0 shows none, 1 a compact frame rate, 2 the full frame rate
// and memory, 3 the device panel too. Numbers outside the range still work: below 0 counts as off,
// above 3 shows the same as 2.
void SwitchDeviceStatsRegimeCheat::SetRegime(int regime) {
    using Mode = StatsOverlay::PanelMode;
    const Mode frameRate = regime <= 0 ? Mode::Off : regime == 1 ? Mode::Compact : Mode::Full;
    const Mode memory = regime >= 2 ? Mode::Full : Mode::Off;
    const Mode device = regime == 3 ? Mode::Full : Mode::Off;
    for (const Ref<StatsOverlay>& overlay : Scene::Current().FindAll<StatsOverlay>(true)) {
        overlay->SetMode(StatsOverlay::Panel::FrameRate, frameRate);
        overlay->SetMode(StatsOverlay::Panel::Memory, memory);
        overlay->SetMode(StatsOverlay::Panel::Device, device);
    }
}

// Names the regime that comes next: with 1 in force the label ends in "Stats", with 3 in "Off". A
// number without an enumerator is printed as digits.
std::string SwitchDeviceStatsRegimeCheat::Name() const {
    const int next = NextRegime(Regime());
    const std::string name = next >= 0 && next <= 3 ? EnumName(static_cast<RegimeType>(next)) : std::to_string(next);
    return fmt::format("Switch Device stats regime to {}", name);
}

void SwitchDeviceStatsRegimeCheat::Execute() {
    // Stored first and then read back, so what is shown is what the settings hold.
    SetStoredRegime(NextRegime(Regime()));
    SetRegime(Regime());
    // The menu stays open and is refreshed, because the label has to move on to the following
    // regime.
    CheatWindow::Refresh();
}

std::string SwitchLanguageCheat::Name() const {
    // Language is the command's own member here, which hides the type of the same name.
    return fmt::format("Switch to {} language", EnumName(Language));
}

// Leaves the menu open.
void SwitchLanguageCheat::Execute() {
    _localization->SetLanguage(Language);
}

void EnableForMarketingCheat::Execute() {
    const std::vector<Ref<GuiDisabler>> disablers = Scene::Current().FindAll<GuiDisabler>(true);
    // Only the first disabler found is changed. Without one, marketing mode is still switched on
    // and analytics off.
    if (!disablers.empty())
        disablers.front()->SetCheatButtonAlpha(0);
    CheatWindow::SetForMarketing(true);
    _analytics->SetActive(false);
    CheatWindow::Close();
}

// An empty tag counts as no tag and becomes SHADER, so the command is not left without one.
SwitchShaderKeywordCheat::SwitchShaderKeywordCheat(std::string keyword, std::optional<std::string> name,
                                                   std::optional<std::string> tag)
    : _keyword(std::move(keyword)), _name(std::move(name)), _tag(tag && !tag->empty() ? *tag : "SHADER") {}

// A name given at construction is fixed and doesn't show the keyword's state. Without one, the
// label reads the state on each call.
std::string SwitchShaderKeywordCheat::Name() const {
    if (_name)
        return *_name;
    return std::string(Shader::IsKeywordEnabled(_keyword) ? "Disable" : "Enable") + " keyword '" + _keyword + "'";
}

// The interface wants a reference to a list, so the single tag is put into a mutable member. The
// reference lasts as long as the command, and each call fills the list again.
const std::vector<std::string>& SwitchShaderKeywordCheat::Tags() const {
    _tags = {_tag};
    return _tags;
}

void SwitchShaderKeywordCheat::Execute() {
    // The keyword's state is read at the tap and not remembered, so several commands or other code
    // may switch the same keyword.
    if (Shader::IsKeywordEnabled(_keyword))
        Shader::DisableKeyword(_keyword);
    else
        Shader::EnableKeyword(_keyword);
    CheatWindow::Close();
}

// The range is checked before the cast and the lookup of the name, so only an index that has both
// a row and an enumerator gets a label.
VSyncSettingsCheat::VSyncSettingsCheat(int settingsIndex) : TaggedCheat({"Tweaks"}), _index(settingsIndex) {
    if (settingsIndex < 0 || settingsIndex >= static_cast<int>(std::size(VSyncRows)))
        throw std::out_of_range("settingsIndex");
    _name = "VSync: " + EnumName(static_cast<VSyncSettings>(settingsIndex));
}

void VSyncSettingsCheat::Execute() {
    if (_index < 0 || _index >= static_cast<int>(std::size(VSyncRows)))
        return;
    // Both values of the row are applied together, so nothing remains of the setting chosen
    // before: going from VSync1 to FPS60 sets the rate to 60 and the count to 0. The menu stays
    // open.
    Game::Current().SetTargetFrameRate(VSyncRows[_index].TargetFrameRate);
    Game::Current().SetVSyncCount(VSyncRows[_index].VSyncCount);
}

// EnumName draws on these descriptions, so the words here appear in the menu's labels, as in
// "VSync: FPS30". A new enumerator has to be added here too.
DESCRIBE_ENUM(SwitchDeviceStatsRegimeCheat::RegimeType, Off, FPS, Stats, FullInfo);
DESCRIBE_ENUM(VSyncSettings, VSync2, VSync1, VSync0, FPS30, FPS60, FPS120, FPS5);

} // namespace TansyBrook
