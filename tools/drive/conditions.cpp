#include "drive/conditions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <fmt/format.h>

#include "camera/navigation/world_camera_behaviour.h"
#include "drive/driven_game.h"
#include "drive/heroes_view.h"
#include "drive/screen_view.h"
#include "drive/script_line.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "heroes/mascot/mascot.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/data/files.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "runtime/values/date_time.h"
#include "runtime/values/numbers.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "ui/elements/highlighter.h"

namespace TansyBrook {
namespace {

using Value = std::optional<std::string>;

/// Follows a dotted path into JSON text; in an array a step is an index, "#" its length, or "Member=value".
Value ValueAt(const Value& text, const std::string& path) {
    if (!text || path.empty())
        return text;
    const Json root = Json::Parse(*text);
    const auto show = [](const Json& json) { return json.IsText() ? json.AsText() : json.Dump(); };
    const Json* json = &root;
    for (const auto& piece : Split(path, '.')) {
        const std::string step(piece);
        if (!json->IsArray()) {
            json = json->Find(step);
        } else if (step == "#") {
            return std::to_string(json->AsArray().size());
        } else {
            const Json::Items& items = std::exchange(json, nullptr)->AsArray();
            const size_t equals = step.find('=');
            for (size_t index = 0; index < items.size() && !json; ++index) {
                const Json* member = items[index].Find(step.substr(0, equals));
                if (step == std::to_string(index) || (member && show(*member) == step.substr(equals + 1)))
                    json = &items[index];
            }
        }
        if (!json)
            return std::nullopt;
    }
    return show(*json);
}

/// What a value that names a kept one (`$NAME`, `$NAME+N`, `$NAME-N`) stands for; any other stands for itself.
std::string Resolve(const DrivenGame& game, const std::string& wanted) {
    // A price such as "$ 4.99" or a lone "$" names nothing kept.
    if (wanted.size() < 2 || wanted[0] != '$' ||
        !(std::isalpha(static_cast<unsigned char>(wanted[1])) || wanted[1] == '_'))
        return wanted;
    const size_t sign = wanted.find_first_of("+-", 1);
    const std::string name = wanted.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
    const std::optional<std::string> kept = game.Kept(name);
    if (!kept)
        throw DriveError(fmt::format("no value was kept as {}", name));
    if (sign == std::string::npos)
        return *kept;
    std::optional<int64_t> offset = TryParse<int64_t>(wanted.substr(sign + 1));
    if (offset && wanted[sign] == '-')
        offset = -*offset;
    if (const std::optional<int64_t> base = TryParse<int64_t>(*kept); base && offset)
        return std::to_string(*base + *offset);
    if (const std::optional<DateTime> moment = DateTime::TryParseIso(*kept); moment && offset)
        return moment->AddSeconds(static_cast<double>(*offset)).ToIso();
    throw DriveError(
        fmt::format("{} needs a whole number or a date and time kept, and whole seconds after its sign", wanted));
}

/// How far the value lies above the wanted one: as numbers, or else as dates and times, in seconds.
std::optional<double> Difference(const std::string& value, const std::string& wanted) {
    const std::optional<double> number = TryParse<double>(value);
    const std::optional<double> other = TryParse<double>(wanted);
    if (number && other)
        return *number - *other;
    const std::optional<DateTime> moment = DateTime::TryParseIso(value);
    const std::optional<DateTime> otherMoment = DateTime::TryParseIso(wanted);
    if (moment && otherMoment)
        return (*moment - *otherMoment).TotalSeconds();
    return std::nullopt;
}

/// Whether both are dates and times, and the same, whatever form each is written in.
bool IsSameMoment(const std::string& value, const std::string& wanted) {
    const std::optional<DateTime> moment = DateTime::TryParseIso(value);
    return moment && moment == DateTime::TryParseIso(wanted);
}

/// Reads a comparison, if there is one; without it the value only has to be there.
Condition Compare(ScriptLine& line, const DrivenGame& game, Reading reading) {
    char relation = 0;
    for (const char* sign : {"=", "~", "<", ">"})
        relation = !relation && line.TakeIf(sign) ? *sign : relation;
    const std::string given = relation ? line.Take("the value to compare with").Text : "";
    return [=, &game]() -> Value {
        const Value value = reading.Read();
        if (!value)
            return reading.Subject + " is not there";
        const std::string wanted = Resolve(game, given);
        const double difference = Difference(*value, wanted).value_or(NAN);
        if (relation == '='   ? *value == wanted || IsSameMoment(*value, wanted)
            : relation == '<' ? difference < 0
            : relation == '>' ? difference > 0
                              : Contains(*value, wanted))
            return std::nullopt;
        return fmt::format("{} is \"{:.200}\"", reading.Subject, *value);
    };
}

/// A step of the path may name a kept value, as an index does: `Notifications.$count.FireTime`.
std::string ReadJsonPath(ScriptLine& line, const DrivenGame& game) {
    if (!line.TakeIf("at"))
        return "";
    const std::string path = line.Take("the path").Text;
    std::vector<std::string> steps;
    for (const auto& step : Split(path, '.'))
        steps.push_back(Resolve(game, std::string(step)));
    return Join(steps, ".");
}

Value ReadSetting(const std::string& key) {
    const std::optional<int> number = StoredSettings::Current().TryGetInt(key);
    return number ? std::to_string(*number) : StoredSettings::Current().TryGetString(key);
}

/// The enabled renderers of the active objects that have a component of that class, and of their active objects.
int CountDrawn(const SceneObject& object, const TypeInfo& type, bool isUnder) {
    if (!object.ActiveInHierarchy())
        return 0;
    const Registry& registry = Registry::Get();
    isUnder = isUnder || std::ranges::any_of(object.Components(), [&](const Ref<Component>& component) {
                  return component && registry.TypeOf(*component).DerivesFrom(type.Id);
              });
    int count = 0;
    if (isUnder) {
        for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>())
            count += renderer->Enabled() ? 1 : 0;
    }
    for (const Ref<SceneObject>& child : object.Children())
        count += child ? CountDrawn(*child, type, isUnder) : 0;
    return count;
}

/// The values that only the running game has.
Reading ReadGameValue(ScriptLine& line, const DrivenGame& game, bool usable) {
    if (line.TakeIf("setting")) {
        const std::string key = line.Take("the key").Text;
        const std::string path = ReadJsonPath(line, game);
        return {key, [=] { return ValueAt(ReadSetting(key), path); }};
    }
    if (line.TakeIf("hero")) {
        const std::string name = line.Take("the hero").Text;
        const std::string path = ReadJsonPath(line, game);
        return {"the hero " + name, [=] {
                    const std::optional<Json> hero = HeroesView::Read(name);
                    return ValueAt(hero ? Value(hero->Dump()) : std::nullopt, path);
                }};
    }
    if (line.TakeIf("leaderboard")) {
        const std::string board = line.Take("the board's path").Text;
        return {"the requests to " + board, [board]() -> Value {
                    const Ref<LeaderboardOutage> server = RootContainer().TryResolve<LeaderboardOutage>();
                    if (!server)
                        throw DriveError("the game serves no leaderboard of its own");
                    return std::to_string(server->RequestsTo(board));
                }};
    }
    if (line.TakeIf("fps"))
        return {"the frame rate", [] { return Value(std::to_string(Game::Current().TargetFrameRate())); }};
    if (line.TakeIf("painting"))
        return {"the seconds of painting", [&game] { return Value(fmt::format("{}", game.PaintingSeconds)); }};
    if (line.TakeIf("timescale"))
        return {"the time scale", [] { return Value(fmt::format("{}", Time::Scale())); }};
    if (line.TakeIf("zoom")) {
        return {"the zoom", []() -> Value {
                    const std::vector<Ref<WorldCameraBehaviour>> cameras =
                        Scene::Current().FindAll<WorldCameraBehaviour>();
                    if (cameras.empty())
                        return std::nullopt;
                    return fmt::format("{}", cameras.front()->NormalizedZoom());
                }};
    }
    if (line.TakeIf("drawn")) {
        const std::string name = line.Take("the class").Text;
        const TypeInfo* type = Registry::Get().FindType(name);
        if (!type)
            throw DriveError(fmt::format("there is no class '{}'", name));
        return {"what is drawn of " + name, [type] {
                    int count = 0;
                    for (const Ref<SceneObject>& root : Scene::Current().Roots())
                        count += root ? CountDrawn(*root, *type, false) : 0;
                    return Value(std::to_string(count));
                }};
    }
    if (line.TakeIf("resident")) {
        return {"the resident memory", []() -> Value {
#if __has_feature(address_sanitizer)
                    // The sanitizer's shadow and the freed blocks it holds back swamp the rest and grow with how much
                    // was freed lately, so that here the game's memory is its live blocks, the driver's included.
                    const auto bytes = static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
                    // What the process made itself: the pages of its program and of files it maps come and go as
                    // the system needs memory for others, and say nothing of what the game holds.
                    long kilobytes = -1;
                    std::FILE* status = std::fopen("/proc/self/status", "r");
                    char text[256];
                    while (status && kilobytes < 0 && std::fgets(text, sizeof text, status))
                        if (std::sscanf(text, "RssAnon: %ld kB", &kilobytes) != 1)
                            kilobytes = -1;
                    if (status)
                        std::fclose(status);
                    if (kilobytes < 0)
                        return std::nullopt;
                    const long bytes = kilobytes << 10;
#endif
                    return std::to_string(bytes >> 20);
                }};
    }
    if (line.TakeIf("textures")) {
        return {"the textures on the device", [] {
                    size_t bytes = 0;
                    for (const Texture::DeviceCopy& copy : Texture::DeviceCopies())
                        bytes += copy.Bytes;
                    return Value(std::to_string(bytes >> 20));
                }};
    }
    if (line.TakeIf("unused"))
        return {"the unused assets", [] { return Value(std::to_string(Assets::Current().UnusedCount())); }};
    const Word word = line.Take("the target");
    return {usable ? word.Text + ", in sight and unlocked," : word.Text, [=]() -> Value {
                const ScreenView view;
                const std::optional<ScreenView::Target> target = view.Find(word);
                if (!target || (usable && (ScreenView::IsLocked(*target) || view.IsUnderTheLessonsDim(*target))))
                    return std::nullopt;
                return target->Node ? view.TextOf(target->Node) : "";
            }};
}

/// The rest has nothing to look at once the game has gone, and would hold or fail for no reason.
template <typename Check>
auto WhileRunning(const DrivenGame& game, Check check) {
    return [&game, check = std::move(check)]() {
        if (!game.IsRunning())
            throw DriveError("the game has quit");
        return check();
    };
}

/// Whether the outer rectangle holds all of the inner one, a pixel's rounding allowed.
bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 0.5f;
    return outer.x <= inner.x + Rounding && outer.y <= inner.y + Rounding &&
           outer.Max().x + Rounding >= inner.Max().x && outer.Max().y + Rounding >= inner.Max().y;
}

/// The window or screen a node lies in: the node laid on a layer of the UI, as UI/Windows/StoryBookWindow, or the
/// topmost one for a node of no such layer.
Ref<SceneObject> WindowOf(Ref<SceneObject> node) {
    const auto depth = [](Ref<SceneObject> of) {
        int levels = 0;
        for (; of->Parent(); of = of->Parent())
            ++levels;
        return levels;
    };
    for (int levels = depth(node); levels > 2; --levels)
        node = node->Parent();
    return node;
}

/// What of a lesson's mascot, its bubble or its arrows stands over the target or its writing; none when they all keep
/// clear of it. An arrow may stand over the empty room of a text or a card outside what it points at, but not over
/// what they draw.
Value CoveredPointedAt(const std::string& path) {
    const ScreenView view;
    const Ref<SceneObject> target = view.NodeAt(path);
    if (!target)
        return path + " is not there";
    // An object of the world is measured by what it draws, seen as the HUD sees it to pin a hint's pointer and the
    // object's own widgets over it; what those widgets write counts as written on it, as the number on a bush.
    const bool isWorld = !target->GetComponentInParent<Canvas>();
    const std::optional<Rect> world = isWorld ? ScreenView::WorldAreaOf(target) : std::nullopt;
    if (isWorld && !world)
        return path + " draws nothing";
    const Rect area = world ? *world : ScreenRectOf(*target);
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    // A pixel's rounding is no cut.
    if (area.x < -0.5f || area.y < -0.5f || area.Max().x > screen.width + 0.5f || area.Max().y > screen.height + 0.5f)
        return path + " is cut off by the screen's edge";
    std::vector<ScreenView::Writing> writing = view.WritingOf(target);
    for (const Ref<SceneObject>& widget : ScreenView::PinnedTo(target))
        if (!widget->GetComponent<PointerBubble>())
            std::ranges::copy(view.WritingOf(widget), std::back_inserter(writing));
    const auto coversWords = [&](const Ref<SceneObject>& pointer,
                                 const std::vector<ScreenView::Writing>& lines) -> Value {
        for (const ScreenView::Writing& line : lines)
            if (const Value part = view.CoveringPart(pointer, line.Area))
                return fmt::format("{} covers \"{}\" of {}", *part, line.Text, line.Path);
        return std::nullopt;
    };
    const auto covers = [&](const Ref<SceneObject>& pointer, const std::optional<Rect>& control) -> Value {
        if (const Value covered = coversWords(pointer, writing))
            return covered;
        if (const Value part = control ? view.CoveringPart(pointer, *control) : std::nullopt)
            return fmt::format("{} covers {}", *part, pointer->Parent()->Path());
        return std::nullopt;
    };
    bool isPointedAt = false;
    // The mascot, and a hint's pointer over an object of the world, stand clear of all of the target and of what is
    // written on it.
    std::vector<Ref<SceneObject>> overTarget;
    const Ref<SceneObject> mascot = RootContainer().Resolve<Mascot>()->mascotPivot;
    if (mascot)
        overTarget.push_back(mascot);
    for (const Ref<PointerBubble>& pointer : Scene::Current().FindAll<PointerBubble>())
        overTarget.push_back(pointer->Node());
    for (const Ref<SceneObject>& pointer : overTarget) {
        if (!pointer->ActiveInHierarchy() || !view.IsSeen(pointer))
            continue;
        isPointedAt = true;
        // The mascot may stand sunk below the bottom edge, head and shoulders in sight, but is never cut at the others.
        if (const Value part = pointer == mascot ? view.PartPastTheSides(pointer) : std::nullopt)
            return fmt::format("{} is cut off by the screen's edge", *part);
        if (const Value part = view.CoveringPart(pointer, area))
            return fmt::format("{} covers {}", *part, path);
        if (const Value covered = covers(pointer, std::nullopt))
            return covered;
    }
    for (const Ref<HighlighterArrow>& arrow : Scene::Current().FindAll<HighlighterArrow>()) {
        const Ref<SceneObject> node = arrow->Node();
        if (!node->ActiveInHierarchy() || !view.IsSeen(node) || !node->Parent())
            continue;
        isPointedAt = true;
        // An arrow is seen whole, its tail as well as its point.
        if (const Value part = view.PartPastTheSides(node, true))
            return fmt::format("{} is cut off by the screen's edge", *part);
        const Ref<SceneObject> control = node->Parent();
        for (const Rect& picture : control->IsWithin(target) ? std::vector<Rect>() : view.PicturesOf(target))
            if (const Value part = view.CoveringPart(node, picture))
                return fmt::format("{} covers {}", *part, path);
        const Rect pointedAt = ScreenRectOf(*control);
        if (const Value covered = covers(node, pointedAt))
            return covered;
        // Nor does it stand over the rest of the window it points into: the words it writes, as the name of the quest
        // in the middle of a list above it, and its pictures, as those above a chapter's unlock; what lies behind the
        // control, as the card it stands on, is room for it.
        const Ref<SceneObject> window = WindowOf(control);
        if (const Value covered = coversWords(node, view.WritingOf(window)))
            return covered;
        for (const Rect& picture : view.PicturesOf(window, control))
            if (!Encloses(picture, pointedAt))
                if (const Value part = view.CoveringPart(node, picture))
                    return fmt::format("{} covers a picture of {} beside {}", *part, window->Path(), control->Path());
    }
    if (!isPointedAt)
        return Value("neither the mascot nor a lesson's arrow is in sight");
    return std::nullopt;
}

/// The first text in sight whose capitals stand lower than the screens' smallest words do; none when all are as high.
Value SmallLettering() {
    // Measured on the game's typeface: its capitals and digits stand 0.76 of the font size high. The smallest words of
    // the screens, the counters' and the main screen's buttons' at 30 units of the 1080 canvas, keep 11 px of them at
    // 540 x 960, and the screens of other sizes show the same canvas in proportion to their height.
    constexpr float CapitalHeight = 0.76f;
    constexpr float LegibleCapitals = 11;
    const float toNarrow = 960.0f / static_cast<float>(Screen::Height());
    for (const ScreenView::Lettering& text : ScreenView().Letterings()) {
        const float capitals = text.FontSize * CapitalHeight * toNarrow;
        if (capitals < LegibleCapitals - 0.05f)
            return fmt::format("\"{}\" of {} stands {:.1f} px high at 540 x 960, under {} px", text.Text, text.Path,
                               capitals, LegibleCapitals);
    }
    return std::nullopt;
}

} // namespace

Reading ReadValue(ScriptLine& line, DrivenGame& game, bool usable) {
    // The data folder outlasts the game, so that a script can read what a game that quit left behind.
    if (line.TakeIf("file")) {
        const std::filesystem::path file = game.Options().DataFolder / line.Take("the file").Text;
        const std::string path = ReadJsonPath(line, game);
        return {file.filename().string(), [=] { return ValueAt(TryReadFile(file), path); }};
    }
    Reading reading = ReadGameValue(line, game, usable);
    reading.Read = WhileRunning(game, std::move(reading.Read));
    return reading;
}

Condition ReadCondition(ScriptLine& line, DrivenGame& game, bool usable) {
    if (line.TakeIf("not")) {
        return [condition = ReadCondition(line, game, false)]() -> Value {
            return condition() ? std::nullopt : Value("it is so");
        };
    }
    if (line.TakeIf("running"))
        return [&game]() -> Value { return game.IsRunning() ? std::nullopt : Value("the game has quit"); };
    // The log of the latest start outlasts the game, as the data folder does.
    if (line.TakeIf("log")) {
        return [&game, text = line.Take("the text").Text]() -> Value {
            return game.HasLogged(text) ? std::nullopt : Value("no such line was logged");
        };
    }
    if (line.TakeIf("muted")) {
        return WhileRunning(game, []() -> Value {
            const auto isSilent = [](const char* bus) { return Audio::Current().BusGain(SoundId(bus)) == 0; };
            return isSilent("BUS_MUSIC") && isSilent("BUS_SFX") ? std::nullopt : Value("sound is on");
        });
    }
    if (line.TakeIf("dimmed")) {
        return WhileRunning(game, [word = line.Take("the target")]() -> Value {
            const ScreenView view;
            const std::optional<ScreenView::Target> target = view.Find(word);
            if (!target || !target->Node)
                return word.Text + " is not there";
            return view.IsDimmed(target->Node) ? std::nullopt : Value(word.Text + " is drawn in its own colours");
        });
    }
    // A lesson's pointers stand clear of what the lesson points at. The target lies whole on the screen; the mascot and
    // its bubble keep within the screen's sides and top, and neither covers any of its rectangle or of the lines
    // written on and below it (a button's label, its badge); an arrow covers none of those lines nor the control it
    // points at, nor a line written in that control's window, nor a picture of it but those behind the control, nor
    // anything the target draws when it points at something else, as the words above a calendar's first day. The
    // target need not be in sight itself, as under a lesson's dim. An object of the world is measured on the screen by
    // what it draws, and a hint's pointer over it is an arrow too.
    if (line.TakeIf("clear"))
        return WhileRunning(game, [word = line.Take("the target")] { return CoveredPointedAt(word.Text); });
    if (line.TakeIf("legible"))
        return WhileRunning(game, [] { return SmallLettering(); });
    if (line.TakeIf("keyword")) {
        return WhileRunning(game, [keyword = line.Take("the shader keyword").Text]() -> Value {
            return Shader::IsKeywordEnabled(keyword) ? std::nullopt
                                                     : Value("the shader keyword " + keyword + " is off");
        });
    }
    return Compare(line, game, ReadValue(line, game, usable));
}

} // namespace TansyBrook
