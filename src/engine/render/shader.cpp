/*
 * Loads GLSL text with its includes expanded, and keeps one program for each keyword set that is
 * asked for. Global keywords join a draw's own at lookup, so switching one takes effect at the
 * next request. `BuildAhead` may leave a pending program in the map, which `Program` later
 * completes or builds again itself.
 */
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
    // The added newline lets a directive on the first line match too; it is dropped again at the
    // end. An indented #include does not match and stays in the text.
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
        // The included source had its own includes expanded when it was loaded, so the search goes
        // on after it.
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

// Defined here, where GlProgram is a complete type, as deleting the programs needs.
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

ShaderKeywords Shader::WithGlobalKeywords(ShaderKeywords keywords) const {
    // A global keyword that the source never mentions is left out, so that switching it does not
    // compile the same program again under another key.
    for (const std::string& keyword : GameLocal<ShaderGlobals>().Keywords)
        if (_source.find(keyword) != std::string::npos)
            keywords.insert(keyword);
    return keywords;
}

std::string Shader::SourceFor(const ShaderKeywords& keywords, bool isFirst) const {
    std::string defines, described = _name;
    for (const std::string& keyword : keywords) {
        defines += fmt::format("#define {}\n", keyword);
        described += " " + keyword;
    }
    // Noted before the build, so a program that fails is listed too; a second try at a pending one
    // is not listed twice.
    if (isFirst)
        GameLocal<ShaderGlobals>().Compiled.push_back(std::move(described));
    return defines + "#line 1\n" + _source;
}

const GlProgram* Shader::Program(GlNames& names, ShaderKeywords keywords) {
    const auto [found, isNew] = _programs.try_emplace(WithGlobalKeywords(std::move(keywords)));
    std::unique_ptr<GlProgram>& program = found->second;
    // An empty entry marks a source that failed, and is returned as none without another try.
    if (!isNew && !(program && program->IsPending()))
        return program.get();
    RenderTimes::Add(&RenderTimes::Spent::Programs, [&] {
        // One that the worker could not build, for want of a context or since it does not compile, is built here,
        // which reports it as any other.
        if (!isNew) {
            try {
                program->Complete();
                return;
            } catch (const std::runtime_error&) {
            }
        }
        try {
            program = std::make_unique<GlProgram>(names, SourceFor(found->first, isNew));
        } catch (const std::runtime_error& error) {
            // Drops a pending program that failed twice, or the next call would try it and report
            // it again.
            program.reset();
            Console::Error(fmt::format("Shader {} does not compile: {}", _name, error.what()));
        }
    });
    return program.get();
}

void Shader::BuildAhead(GlNames& names, GlWorker& worker, ShaderKeywords keywords) {
    const auto [found, isNew] = _programs.try_emplace(WithGlobalKeywords(std::move(keywords)));
    // An entry that exists is left alone, be it built, pending or failed.
    if (isNew)
        found->second = std::make_unique<GlProgram>(names, SourceFor(found->first, true), worker);
}

} // namespace Engine
