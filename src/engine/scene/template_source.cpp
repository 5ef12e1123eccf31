/*
 * Turns the JSON of a template into one plain tree. ResolveSource opens each template or style: it
 * settles the parameters, replaces the dollar values and hands the node to ResolveNode. That lays
 * down the include first, then the styles, then the node's own members and last the overrides, so
 * that later layers win. Includes and styles lead back into ResolveSource one level deeper, which
 * is how a circle is noticed.
 */
#include "engine/scene/template_source.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <fmt/format.h>

#include "engine/assets/content_bundles.h"
#include "engine/assets/content_store.h"
#include "engine/scene/template.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"

namespace Engine {
namespace {

constexpr int DeepestNesting = 32;

Json ParseContentFile(const std::string& file) {
    try {
        return Json::Parse(ContentBundles::Current().Read(file));
    } catch (const JsonError& error) {
        throw TemplateError(fmt::format("{}: {}", file, error.what()));
    }
}

/// The tokens and the named styles of all files in Styles/.
struct StyleSheets {
    StyleSheets() {
        for (const std::string& file : ContentStore::Current().List("Styles", ".json")) {
            const Json sheet = ParseContentFile(file);
            AddSection(file, sheet.Find("tokens"), Tokens);
            AddSection(file, sheet.Find("styles"), Styles);
        }
    }

    static void AddSection(const std::string& file, const Json* section, Json& all) {
        if (!section)
            return;
        for (const auto& [name, value] : section->AsObject()) {
            // Names must be unique across all the sheets, so the order of the files cannot decide
            // which value holds.
            if (all.Find(name))
                throw TemplateError(fmt::format("{}: '{}' is defined twice", file, name));
            all.Set(name, value);
        }
    }

    Json Tokens = Json::Object();
    Json Styles = Json::Object();
};

/// "$name" is a parameter or a token, "$name@0.5" that colour at half opacity, and "$$" a plain dollar sign.
Json ValueOf(const std::string& text, const Json& parameters) {
    if (text.starts_with("$$"))
        return text.substr(1);
    const size_t at = text.find('@');
    const std::string name = text.substr(1, at == std::string::npos ? at : at - 1);
    const Json* parameter = parameters.Find(name);
    const Json& value = parameter ? *parameter : StyleToken(name);
    if (at == std::string::npos)
        return value;
    const float opacity = Clamp01(Json::Parse(text.substr(at + 1)).AsFloat());
    // Keeps the first seven characters, as in #4CAF50, and appends the opacity as two hex digits:
    // 0.5 becomes 127.5, rounds to 128 and is written 80.
    return fmt::format("{:.7}{:02X}", value.AsText(), std::lround(opacity * 255));
}

void Substitute(Json& json, const Json& parameters) {
    if (json.IsText() && json.AsText().starts_with('$')) {
        // The value put in is not searched again here, so a dollar sign within it stays.
        json = ValueOf(json.AsText(), parameters);
    } else if (json.IsArray()) {
        for (Json& item : json.AsArray())
            Substitute(item, parameters);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject())
            Substitute(member.second, parameters);
    }
}

Json Take(Json& node, std::string_view name) {
    Json* member = node.Find(name);
    // Moved out before Remove takes the member away. A missing member gives null.
    Json value = member ? std::move(*member) : Json();
    node.Remove(name);
    return value;
}

bool IsNamed(const Json& node, const Json* name) {
    const Json* own = node.Find("name");
    return name && own && *own == *name;
}

/// Objects merge member by member and children by name; anything else replaces.
void Merge(Json& base, Json over) {
    if (!base.IsObject() || !over.IsObject()) {
        base = std::move(over);
        return;
    }
    for (auto& [name, value] : over.AsObject()) {
        Json* existing = base.Find(name);
        if (!existing) {
            base.Set(name, std::move(value));
        } else if (name != "children") {
            Merge(*existing, std::move(value));
        } else {
            // Only the children there before the merge are compared, so two new ones of the same
            // name both stay: A merged with A, B, B gives A, B, B.
            const auto inherited = std::ssize(existing->AsArray());
            for (Json& child : value.AsArray()) {
                Json::Items& children = existing->AsArray();
                // Worked out anew each time, because push_back may move the items.
                const auto end = children.begin() + inherited;
                const auto same = std::find_if(children.begin(), end,
                                               [&](const Json& other) { return IsNamed(other, child.Find("name")); });
                if (same == end)
                    children.push_back(std::move(child));
                else
                    Merge(*same, std::move(child));
            }
        }
    }
}

Json& NearestDescendant(Json& root, const Json& name) {
    // A queue searches level by level, so a shallower node wins over a deeper one; the root itself
    // is not compared.
    for (std::deque<Json*> pending{&root}; !pending.empty(); pending.pop_front()) {
        Json* children = pending.front()->Find("children");
        if (!children)
            continue;
        for (Json& child : children->AsArray()) {
            if (IsNamed(child, &name))
                return child;
            pending.push_back(&child);
        }
    }
    throw TemplateError("there is no node " + name.Dump() + " to override");
}

Json ResolveSource(Json source, const Json& arguments, int depth);
Json ResolveNode(Json node, int depth);

Json ResolveChild(Json child, int depth) {
    const Json* key = child.Find("include");
    // Copied now, because ResolveNode takes the include out of the child.
    const std::string included = key && key->IsText() ? key->AsText() : "";
    child = ResolveNode(std::move(child), depth);
    // Names the child before its parent merges it, since children are matched by name: "UI/Button"
    // becomes "Button" when nothing else has named it.
    if (!included.empty() && !child.Find("name"))
        child.Set("name", included.substr(included.rfind('/') + 1));
    return child;
}

Json ResolveNode(Json node, int depth) {
    if (!node.IsObject())
        throw TemplateError(fmt::format("a node must be an object, not {}", node.KindName()));
    Json resolved = Json::Object();

    const Json arguments = Take(node, "with");
    if (const Json key = Take(node, "include"); !key.IsNull())
        resolved = ResolveSource(ReadTemplateSource(key.AsText()), arguments, depth + 1);

    if (const Json names = Take(node, "style"); !names.IsNull()) {
        for (const auto& name : Split(names.AsText(), ' ')) {
            const Json* style = GameLocal<StyleSheets>().Styles.Find(name);
            if (!style)
                throw TemplateError(fmt::format("there is no style '{}'", name));
            // A style may itself use includes or styles, hence the deeper level. Of several styles
            // the later one wins.
            Merge(resolved, ResolveSource(*style, {}, depth + 1));
        }
    }

    Json overrides = Take(node, "overrides");
    if (Json* children = node.Find("children")) {
        // Children keep the depth, as nesting within one source does not count towards the limit.
        for (Json& child : children->AsArray())
            child = ResolveChild(std::move(child), depth);
    }
    Merge(resolved, std::move(node));

    if (!overrides.IsNull()) {
        for (auto& [path, changes] : overrides.AsObject()) {
            Json* target = &resolved;
            // "Panel/Title" finds the nearest Panel, then the nearest Title below it.
            for (const auto& name : Split(path, '/'))
                target = &NearestDescendant(*target, name);
            Merge(*target, ResolveNode(std::move(changes), depth));
        }
    }
    return resolved;
}

Json ResolveSource(Json source, const Json& arguments, int depth) {
    if (depth > DeepestNesting)
        throw TemplateError("its includes or styles go round in a circle");
    Json parameters = source.IsObject() ? Take(source, "params") : Json();
    // Defaults may use tokens but not other parameters, since none are passed here.
    Substitute(parameters, {});
    if (!arguments.IsNull()) {
        for (const auto& [name, value] : arguments.AsObject()) {
            if (!parameters.Find(name))
                throw TemplateError(fmt::format("the included template has no parameter '{}'", name));
            parameters.Set(name, value);
        }
    }
    // Runs before the includes are followed, so a "with" value such as "$title" reaches the inner
    // template already replaced.
    Substitute(source, parameters);
    return ResolveNode(std::move(source), depth);
}

} // namespace

Json ReadTemplateSource(std::string_view key) {
    if (!Template::Exists(key))
        throw TemplateError(fmt::format("There is no template {}", key));
    return ParseContentFile(TemplateFile(key));
}

Json ResolveTemplateSource(const Json& source) {
    return ResolveSource(source, {}, 0);
}

const Json& StyleToken(std::string_view name) {
    const Json* token = GameLocal<StyleSheets>().Tokens.Find(name);
    if (!token)
        throw TemplateError(fmt::format("there is no parameter or token '${}'", name));
    return *token;
}

} // namespace Engine
