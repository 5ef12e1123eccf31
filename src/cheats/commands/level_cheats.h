// Commands on the pictures and the albums: starting any picture, completing many, resetting and granting albums.
#pragma once

#include <string>

#include "cheats/commands/general_cheats.h"

namespace TansyBrook {

class CheatGameModeFactory;
class LevelData;

/// Adds the commands of this file to the menu.
void AddLevelCheats(CheatList& list);

/// Every painted picture back to new, every album back to how a new game has it.
class ResetCollectionsCheat final : public TaggedCheat {
public:
    ResetCollectionsCheat() : TaggedCheat({"LEVELS"}) {}
    std::string Name() const override { return "Reset Collections"; }
    void Execute() override;

private:
    Inject<ICheatableLevelsCollectionController> _cheatableController;
};

/// Completes the free untagged pictures, of one size or any, all but the last few; the next save stores them.
class CompleteLevelsCheat final : public TaggedCheat {
public:
    CompleteLevelsCheat(std::string sizeTag, int leave)
        : TaggedCheat({"LEVELS"}), _sizeTag(std::move(sizeTag)), _leave(leave) {}
    std::string Name() const override;
    void Execute() override;

private:
    std::string _sizeTag;
    int _leave;
    Inject<ILevelsCollectionController> _controller;
    Inject<ICheatableLevelsCollectionController> _cheatableController;
    Inject<LevelsCollectionData> _collections;
};

/// Gives the player an album with the free pictures of its tag.
class AddLevelsCollectionCheat final : public TaggedCheat {
public:
    explicit AddLevelsCollectionCheat(std::string collectionId)
        : TaggedCheat({"LEVELS"}), _collectionId(std::move(collectionId)) {}
    std::string Name() const override { return "Add collection " + _collectionId; }
    void Execute() override;

private:
    std::string _collectionId;
    Inject<ILevelsCollectionController> _controller;
};

/// Opens the start window of any picture of the catalogue, to be played in the cheat game mode.
class StartLevelCheat final : public TaggedCheat {
public:
    StartLevelCheat(std::string name, Ref<LevelData> level)
        : TaggedCheat({"LEVELS"}), Level(std::move(level)), _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void Execute() override;

    const Ref<LevelData> Level;

private:
    Task<> Start();

    std::string _name;
    Inject<IWindowsService> _windows;
    Inject<CheatGameModeFactory> _gameModes;
};

} // namespace TansyBrook
