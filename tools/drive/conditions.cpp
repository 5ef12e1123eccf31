#include "drive/conditions.h"

#include <algorithm>

#include <fmt/format.h>

#include "camera/navigation/world_camera_behaviour.h"
#include "drive/driven_game.h"
#include "drive/heroes_view.h"
#include "drive/screen_view.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "runtime/data/files.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/registry.h"
#include "runtime/values/numbers.h"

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

/// Reads a comparison, if there is one; without it the value only has to be there.
Condition Compare(ScriptLine& line, std::string subject, std::function<Value()> read) {
    char relation = 0;
    for (const char* sign : {"=", "~", "<", ">"})
        relation = !relation && line.TakeIf(sign) ? *sign : relation;
    const std::string wanted = relation ? line.Take("the value to compare with").Text : "";
    return [=]() -> Value {
        const Value value = read();
        if (!value)
            return subject + " is not there";
        const double difference = TryParse<double>(*value).value_or(NAN) - TryParse<double>(wanted).value_or(NAN);
        if (relation == '='   ? *value == wanted
            : relation == '<' ? difference < 0
            : relation == '>' ? difference > 0
                              : Contains(*value, wanted))
            return std::nullopt;
        return fmt::format("{} is \"{:.200}\"", subject, *value);
    };
}

std::string ReadJsonPath(ScriptLine& line) {
    return line.TakeIf("at") ? line.Take("the path").Text : "";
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

} // namespace

Condition ReadCondition(ScriptLine& line, DrivenGame& game, bool usable) {
    if (line.TakeIf("not")) {
        return [condition = ReadCondition(line, game, false)]() -> Value {
            return condition() ? std::nullopt : Value("it is so");
        };
    }
    if (line.TakeIf("log")) {
        return [&game, text = line.Take("the text").Text]() -> Value {
            return game.HasLogged(text) ? std::nullopt : Value("no such line was logged");
        };
    }
    if (line.TakeIf("muted")) {
        return []() -> Value {
            const auto isSilent = [](const char* bus) { return Audio::Current().BusGain(SoundId(bus)) == 0; };
            return isSilent("BUS_MUSIC") && isSilent("BUS_SFX") ? std::nullopt : Value("sound is on");
        };
    }
    if (line.TakeIf("dimmed")) {
        const Word word = line.Take("the target");
        return [word]() -> Value {
            const ScreenView view;
            const std::optional<ScreenView::Target> target = view.Find(word);
            if (!target || !target->Node)
                return word.Text + " is not there";
            return view.IsDimmed(target->Node) ? std::nullopt : Value(word.Text + " is drawn in its own colours");
        };
    }
    if (line.TakeIf("setting")) {
        const std::string key = line.Take("the key").Text;
        const std::string path = ReadJsonPath(line);
        return Compare(line, key, [=] { return ValueAt(ReadSetting(key), path); });
    }
    if (line.TakeIf("hero")) {
        const std::string name = line.Take("the hero").Text;
        const std::string path = ReadJsonPath(line);
        return Compare(line, "the hero " + name, [=] {
            const std::optional<Json> hero = HeroesView::Read(name);
            return ValueAt(hero ? Value(hero->Dump()) : std::nullopt, path);
        });
    }
    if (line.TakeIf("fps")) {
        return Compare(line, "the frame rate", [] { return Value(std::to_string(Game::Current().TargetFrameRate())); });
    }
    if (line.TakeIf("timescale")) {
        return Compare(line, "the time scale", [] { return Value(fmt::format("{}", Time::Scale())); });
    }
    if (line.TakeIf("keyword")) {
        return [keyword = line.Take("the shader keyword").Text]() -> Value {
            return Shader::IsKeywordEnabled(keyword) ? std::nullopt
                                                     : Value("the shader keyword " + keyword + " is off");
        };
    }
    if (line.TakeIf("zoom")) {
        return Compare(line, "the zoom", []() -> Value {
            const std::vector<Ref<WorldCameraBehaviour>> cameras = Scene::Current().FindAll<WorldCameraBehaviour>();
            if (cameras.empty())
                return std::nullopt;
            return fmt::format("{}", cameras.front()->NormalizedZoom());
        });
    }
    if (line.TakeIf("drawn")) {
        const std::string name = line.Take("the class").Text;
        const TypeInfo* type = Registry::Get().FindType(name);
        if (!type)
            throw DriveError(fmt::format("there is no class '{}'", name));
        return Compare(line, "what is drawn of " + name, [type] {
            int count = 0;
            for (const Ref<SceneObject>& root : Scene::Current().Roots())
                count += root ? CountDrawn(*root, *type, false) : 0;
            return Value(std::to_string(count));
        });
    }
    if (line.TakeIf("unused")) {
        return Compare(line, "the unused assets",
                       [] { return Value(std::to_string(Assets::Current().UnusedCount())); });
    }
    if (line.TakeIf("file")) {
        const std::filesystem::path file = game.Options().DataFolder / line.Take("the file").Text;
        const std::string path = ReadJsonPath(line);
        return Compare(line, file.filename(), [=] { return ValueAt(TryReadFile(file), path); });
    }
    const Word word = line.Take("the target");
    const std::string subject = usable ? word.Text + ", in sight and unlocked," : word.Text;
    return Compare(line, subject, [=]() -> Value {
        const ScreenView view;
        const std::optional<ScreenView::Target> target = view.Find(word);
        if (!target || (usable && ScreenView::IsLocked(*target)))
            return std::nullopt;
        return target->Node ? view.TextOf(target->Node) : "";
    });
}

} // namespace TansyBrook
