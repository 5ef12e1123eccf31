#pragma once

#include <filesystem>
#include <string_view>

#include "drive/driven_game.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class LevelData;
struct RuntimeCoreDef;

/// The whole game, stepped, from its first start to the main screen. Its home folder holds its data and whatever
/// content was added there beforehand. An error in its log is thrown.
class BenchGame {
public:
    enum class Drawing { Off, On };

    static GameOptions OptionsAt(const std::filesystem::path& home);
    /// The window of the games that this process makes from now on: 540 x 960 unless changed. The probes, each a
    /// process of its own, keep that.
    static void SetWindowSize(Vector2Int size);
    /// Gives the player a square picture of 40 colours, with a patch of the first one in the middle.
    static void AddPicture(const std::filesystem::path& home, int side);
    /// Adds copies of the shipped pictures until there are that many in all, and that many owned.
    static void GrowCatalogue(const std::filesystem::path& home, int pictures, int owned);
    /// Leaves every other mechanic as it is shipped.
    static void TurnRocketsOff(const std::filesystem::path& home);
    /// No lessons: a fresh game's first ones hold back the gold counter, the library's pictures and the painting
    /// screen's controls that the frames are reached through.
    static void TurnLessonsOff(const std::filesystem::path& home);
    /// Puts that many picture sets on sale in the Mall's pictures store after the shipped ones, each a product of its
    /// own that gives an album of its own: that many copies of shipped pictures, under a tag that no draw reaches.
    static void AddSetOffers(const std::filesystem::path& home, int sets, int pictures);

    explicit BenchGame(const std::filesystem::path& home, Drawing drawing = Drawing::Off);

    void OpenLibrary();
    void CloseLibrary();
    /// Through the gold counter, as a player short of gold does.
    void OpenBank();
    /// The starter pack, as its widget opens it once three pictures are done.
    void OpenStarterPack();
    /// From the main screen's button, to the Mall's list of stores.
    void OpenMall();
    /// Taps the card of the Mall's store at that place of the list, and runs frames until `shown` is in sight.
    void OpenMallStore(int place, std::string_view shown);
    /// Back from a store's page to the Mall's list of stores.
    void BackToMallStores();

    /// One that AddPicture made.
    static Ref<LevelData> Picture(int side);
    /// What the painting screen is opened with directly, the player's boosters included.
    static Ref<RuntimeCoreDef> PaintingDef();
    /// Enters it unpainted, through the lobby, and looks at its middle from near enough to paint.
    void Play(int side);
    void Leave();
    /// Paints a hundred cells of the patch with one drag, a cell a frame. `runStep` is handed each of those frames to
    /// run.
    void Stroke(const std::function<void(const std::function<void()>&)>& runStep = [](auto& step) { step(); });

    /// Starts loading the adventure, as the start window's button and the adventures list do, and runs frames until
    /// its loading screen is ready.
    void OpenAdventure(const std::string& adventureId);
    /// Dismisses the ready loading screen and runs frames until the level's cutscenes, if any, have played and the
    /// adventure screen stays.
    void EnterAdventure();
    /// Leaves the adventure as its home button does, and runs frames until the main screen is back.
    void LeaveAdventure();
    void Await(const Task<>& task);
    void RunFrame() { _game.RunFrame(); }
    void Quit() { _game.Quit(); }

private:
    // These take the words of a script (docs/driving.md).
    void Until(std::string_view condition);
    void Tap(const std::string& target);

    DrivenGame _game;
};

} // namespace TansyBrook
