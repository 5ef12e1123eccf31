#include "support/game_test.h"

#include <chrono>
#include <cstdlib>

#include "engine/scene/template.h"
#include "runtime/data/files.h"

namespace Engine {

namespace fs = std::filesystem;

fs::path ProjectFolder() {
    return ExecutableFolder().parent_path().parent_path().parent_path();
}

GameTest::GameTest() {
    std::string folder = fs::temp_directory_path() / "tansybrook-test-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("Cannot make a temporary folder");
    _folder = folder;
    Options.DeviceClock = std::make_shared<SteppedClock>();
    Options.PrintConsole = std::getenv("TANSYBROOK_TEST_CONSOLE") != nullptr;
    Options.StrictBindings = true;
    Options.DataFolder = _folder / "data";
    Options.ContentOverlays = {_folder / "content", ProjectFolder() / "tests/content"};
    fs::create_directories(Options.DataFolder);
    Start();
}

GameTest::~GameTest() {
    Stop();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The console got errors that the test did not take";
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void GameTest::Start() {
    _game = std::make_unique<Game>(Options);
    Console::AddListener([this](LogType type, std::string_view message) {
        const std::lock_guard lock(_linesMutex);
        (type == LogType::Error || type == LogType::Exception ? _errors : _messages).emplace_back(message);
    });
}

void GameTest::Stop() {
    if (!_game)
        return;
    EXPECT_THAT(_game->TearDown(), testing::IsEmpty()) << "These objects outlived the game: is there a cycle of Refs?";
    _game.reset();
}

void GameTest::Restart() {
    Stop();
    Start();
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _game->RunFrame();
}

void GameTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / Game::StepSeconds)));
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Frames run far faster than the clock when nothing is drawn, and what runs on other threads (the loading, the
    // servers) keeps to the clock: on a busy machine it may need more of it than that much game time takes. So the wait
    // is over only when both the game time and as many seconds of the clock have passed.
    const auto began = std::chrono::steady_clock::now();
    const auto clockWaited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began); };
    for (double waited = 0; !condition(); waited += Game::StepSeconds) {
        if (waited > seconds && clockWaited().count() > seconds)
            throw std::runtime_error("Still waiting when the time was up");
        RunFrames();
    }
}

void GameTest::WriteContent(const std::string& key, std::string_view bytes) const {
    const fs::path file = _folder / "content" / key;
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, bytes);
}

Ref<SceneObject> GameTest::Instantiate(std::string_view json, const Ref<SceneObject>& parent) {
    return New<Template>("Test", Json::Parse(json))->Instantiate(parent);
}

std::vector<std::string> GameTest::TakeErrors() {
    const std::lock_guard lock(_linesMutex);
    return std::exchange(_errors, {});
}

std::vector<std::string> GameTest::TakeMessages() {
    const std::lock_guard lock(_linesMutex);
    return std::exchange(_messages, {});
}

} // namespace Engine
