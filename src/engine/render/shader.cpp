#include "engine/render/shader.h"

#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/render_times.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

struct ShaderGlobals {
    ShaderKeywords Keywords;
    MaterialValues Values;
    std::vector<std::string> Compiled;
};

Ref<Object> LoadShader(const AssetSource& asset) {
    constexpr std::string_view Directive = "\n#include \"";
    std::string source = "\n" + asset.Bytes();
    for (size_t at = 0; (at = source.find(Directive, at)) != source.npos;) {
        const size_t name = at + Directive.size(), end = source.find('"', name);
        if (end == source.npos)
            throw std::runtime_error("an #include has no closing quote");
        // Restarts the line count, so that the compiler's messages point into the file that is being written.
        const auto nextLine = std::count(source.begin(), source.begin() + end, '\n') + 1;
        const std::string included = fmt::format(
            "\n{}\n#line {}", Assets::Current().Load<Shader>(source.substr(name, end - name))->Source(), nextLine);
        source.replace(at, end + 1 - at, included);
        at += included.size();
    }
    return New<Shader>(asset.Key, source.substr(1));
}

} // namespace

ASSET_LOADER(Shader, {.Folder = "Shaders/", .Extensions = {".glsl"}, .Load = LoadShader});

DESCRIBE(Shader) {
    CONVERTER(AssetFromKey<Shader>);
    PROPERTY(Name);
}

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

Shader::~Shader() = default;

void Shader::EnableKeyword(const std::string& keyword) {
    GameLocal<ShaderGlobals>().Keywords.insert(keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
    GameLocal<ShaderGlobals>().Keywords.erase(keyword);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return GameLocal<ShaderGlobals>().Keywords.contains(keyword);
}

MaterialValues& Shader::Globals() {
    return GameLocal<ShaderGlobals>().Values;
}

const std::vector<std::string>& Shader::CompiledPrograms() {
    return GameLocal<ShaderGlobals>().Compiled;
}

const GlProgram* Shader::Program(GlNames& names, ShaderKeywords keywords) {
    for (const std::string& keyword : GameLocal<ShaderGlobals>().Keywords)
        if (_source.find(keyword) != std::string::npos)
            keywords.insert(keyword);
    const auto [found, isNew] = _programs.try_emplace(std::move(keywords));
    if (isNew) {
        std::string defines, described = _name;
        for (const std::string& keyword : found->first) {
            defines += fmt::format("#define {}\n", keyword);
            described += " " + keyword;
        }
        GameLocal<ShaderGlobals>().Compiled.push_back(std::move(described));
        try {
            RenderTimes::Add(&RenderTimes::Spent::Programs, [&] {
                found->second = std::make_unique<GlProgram>(names, defines + "#line 1\n" + _source);
            });
        } catch (const std::runtime_error& error) {
            Console::Error(fmt::format("Shader {} does not compile: {}", _name, error.what()));
        }
    }
    return found->second.get();
}

} // namespace Engine
