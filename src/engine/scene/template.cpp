/*
 * Turns JSON sources into templates and templates into scene trees. A source is resolved once, in
 * the constructor, and the result is kept as the root for later builds. Load shares one template
 * per key through a map held for the game, while SceneBuilder does the building and checking.
 */
#include "engine/scene/template.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/content_bundles.h"
#include "engine/assets/content_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template_source.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr std::string_view Folder = "Templates/";
constexpr std::string_view Extension = ".json";

struct LoadedTemplates {
    std::map<std::string, Ref<Template>, std::less<>> ByKey;
};

} // namespace

DESCRIBE(Template) {
    type.Info.ConvertsObjects = true;
    CONVERTER([](const Json& json) {
        // Text shares the loaded template of that key; other JSON makes a template of its own at
        // each conversion.
        return json.IsText() ? Template::Load(json.AsText()) : New<Template>("(in place)", json);
    });
}

Template::Template(std::string key, const Json& source) : _key(std::move(key)) {
    try {
        _root = ResolveTemplateSource(source);
    } catch (const std::exception& error) {
        throw TemplateError(fmt::format("Template {}: {}", _key, error.what()));
    }
    // "Enemies/Boss" gives "Boss". Without a slash, npos + 1 wraps to 0 and the whole key is used.
    if (!_root.Find("name"))
        _root.Set("name", _key.substr(_key.rfind('/') + 1));
}

Ref<Template> Template::Load(std::string_view key) {
    auto& loaded = GameLocal<LoadedTemplates>().ByKey;
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    // The right side runs first, so a template that throws leaves no empty entry in the map.
    return loaded[std::string(key)] = New<Template>(std::string(key), ReadTemplateSource(key));
}

bool Template::Exists(std::string_view key) {
    const std::string file = TemplateFile(key);
    return ContentStore::Current().Find(file) || ContentBundles::Current().Holds(file);
}

std::vector<std::string> Template::AllKeys() {
    std::vector<std::string> keys = ContentStore::Current().List(Folder, Extension);
    for (std::string& key : keys)
        key = key.substr(Folder.size(), key.size() - Folder.size() - Extension.size());
    return keys;
}

std::string TemplateFile(std::string_view key) {
    return fmt::format("{}{}{}", Folder, key, Extension);
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent, const Ref<Container>& container) const {
    Ref<SceneObject> root = InstantiateInactive(parent, container);
    const Json* active = _root.Find("active");
    // The active flag is applied last, when the whole tree stands; a missing one counts as true.
    root->SetActive(!active || active->AsBool());
    return root;
}

Ref<SceneObject> Template::InstantiateInactive(const Ref<SceneObject>& parent, const Ref<Container>& container) const {
    return SceneBuilder::Build(*this, parent, container);
}

std::vector<std::string> Template::Check() const {
    return SceneBuilder::Check(*this);
}

} // namespace Engine
