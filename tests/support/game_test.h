#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"
#include "runtime/types/container.h"

namespace Engine {

/// The checked-out project, for tests that read files of their own.
std::filesystem::path ProjectFolder();

/// A test inside a stepped game with a fresh data folder. It sees the baked content, under tests/content, under what it
/// writes itself. It fails when the console gets an error that it did not take, or an object outlives the game.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Tears the game down without quitting, as a crash would, and starts another from `Options`. Drop your Refs first.
    void Restart();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the task ends, for at most a minute of game time and of the clock, and gives its result.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    /// Throws when the condition does not come true in time.
    void RunUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Writes a file into the top layer of the content, such as "Templates/Row.json".
    void WriteContent(const std::string& key, std::string_view bytes) const;
    /// Builds a template given as JSON text.
    static Ref<SceneObject> Instantiate(std::string_view json, const Ref<SceneObject>& parent = nullptr);

    /// The console's errors and exceptions since the last call; they no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// The console's other lines since the last call.
    std::vector<std::string> TakeMessages();

    SteppedClock& DeviceClock() const { return static_cast<SteppedClock&>(*Options.DeviceClock); }

    GameOptions Options;

private:
    void Start();
    void Stop();

    std::filesystem::path _folder;
    std::unique_ptr<Game> _game;
    std::mutex _linesMutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
};

} // namespace Engine
