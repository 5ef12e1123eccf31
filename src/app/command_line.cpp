/*
 * Turns the program's arguments into GameOptions and a few flags, and wraps a program's body so
 * that errors end as one line on stderr. RunProgram parses first and then calls the body, which
 * can use AnswerQuestions to see whether help or the version was asked for. The helpers that check
 * values throw std::invalid_argument with a message for the user, which RunProgram prints after
 * the program's name.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include "core/utils/app_build_info.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

constexpr std::string_view OptionsHelp =
    "  --data-dir DIR     where progress and settings are kept (default: $XDG_DATA_HOME/tansybrook)\n"
    "  --content-dir DIR  a folder laid over the game's content, file for file\n"
    "  --config FILE      a JSON file of settings, such as the addresses of servers\n"
    "  --size WxH         the size of the window in pixels\n"
    "  --seed N           makes chance repeat\n"
    "  --trace-start      prints each part of the start and its milliseconds once the start button takes taps\n"
    "  --help, --version\n";

Vector2Int ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index) { return sides.size() == 2 ? TryParse<int>(sides[index]).value_or(0) : 0; };
    const Vector2Int size(side(0), side(1));
    // One comparison catches every bad form, because a part that is missing or not a number has
    // become 0, below the smallest side. "1280x720" passes unchanged; "1280" gives 0 and 0, and
    // "9000x720" is clamped to 8192x720, so both differ and are refused.
    if (glm::clamp(size, SmallestSide, LargestSide) != size)
        throw std::invalid_argument(
            fmt::format("--size takes WxH, each from {} to {}, not '{}'", SmallestSide, LargestSide, text));
    return size;
}

uint32_t ParseSeed(const std::string& text) {
    const std::optional<uint32_t> seed = TryParse<uint32_t>(text);
    // The test is on the optional and not on the number, so 0 is a valid seed.
    if (!seed)
        throw std::invalid_argument(fmt::format("--seed takes a whole number, not '{}'", text));
    return *seed;
}

Json ReadConfig(const fs::path& file) {
    try {
        return Json::Object(Json::Parse(ReadFile(file)).AsObject());
    } catch (const JsonError& error) {
        // The parser's message is given the file's name, so the user knows which file to mend;
        // other exceptions pass as they are.
        throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
    }
}

fs::path ExistingFolder(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw std::invalid_argument("there is no folder " + folder.string());
    return folder;
}

} // namespace

void CommandLine::Parse(std::span<const std::string> arguments, const fs::path& base) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const auto value = [&]() -> const std::string& {
            // Moves the outer loop's index too, so the value is not read again as an option. An
            // empty value is refused like a missing one.
            ++index;
            if (index == arguments.size() || arguments[index].empty())
                throw std::invalid_argument(argument + " needs a value");
            return arguments[index];
        };
        // Joining to `base` leaves an absolute path as it is. A later --content-dir goes to the
        // front: "a" and then "b" are kept as b, a. Size and Seed stay empty unless given, which
        // tells a chosen value from a default.
        if (argument == "--data-dir")
            Options.DataFolder = base / value();
        else if (argument == "--content-dir")
            Options.ContentOverlays.insert(Options.ContentOverlays.begin(), ExistingFolder(base / value()));
        else if (argument == "--config")
            Options.Config = ReadConfig(base / value());
        else if (argument == "--size")
            Options.WindowSize = Size.emplace(ParseSize(value()));
        else if (argument == "--seed")
            Options.Seed = Seed.emplace(ParseSeed(value()));
        else if (argument == "--trace-start")
            TraceStart = true;
        else if (argument == "--help" || argument == "-h")
            WantsHelp = true;
        else if (argument == "--version")
            WantsVersion = true;
        else if (argument.starts_with('-'))
            throw std::invalid_argument(fmt::format("unknown option {}; --help lists the options", argument));
        else
            Operands.push_back(argument);
    }
}

bool CommandLine::AnswerQuestions(std::string_view usage) const {
    if (WantsHelp)
        fmt::print("{}\n\n{}", usage, OptionsHelp);
    else if (WantsVersion)
        fmt::print("Tansy Brook {}\n", ApplicationVersion());
    // Help wins if both were asked for.
    return WantsHelp || WantsVersion;
}

int RunProgram(std::string_view name, int argc, char** argv, int (*body)(CommandLine&)) {
    try {
        CommandLine commandLine;
        commandLine.Parse(std::vector<std::string>(argv + 1, argv + argc));
        return body(commandLine);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

} // namespace TansyBrook
