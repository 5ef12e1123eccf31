#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace Engine {

class GlNames;
class GlProgram;
class GlWorker;
struct MaterialValues;

using ShaderKeywords = std::set<std::string, std::less<>>;

/// GLSL source for both stages, compiled once for each set of keywords it is drawn with. As an asset it is a .glsl
/// file, in which `#include "Name"` stands for the file Shaders/Name.glsl.
class Shader : public virtual Object {
public:
    Shader(std::string name, std::string source);
    ~Shader() override;

    /// Keywords that are defined in every shader of the running game.
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    /// Values for the uniforms that a material does not set.
    static MaterialValues& Globals();
    /// Each program compiled so far in this game, as the shader's name and its keywords.
    static const std::vector<std::string>& CompiledPrograms();

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

    /// The program for these keywords and the global ones. A source that does not compile is reported once, and gives
    /// none.
    const GlProgram* Program(GlNames& names, ShaderKeywords keywords);
    /// Has the worker build the program for these keywords and the global ones, unless it is built already, so that
    /// its first draw finds it built, or waits for the worker to finish it.
    void BuildAhead(GlNames& names, GlWorker& worker, ShaderKeywords keywords);

private:
    /// Adds the global keywords that the source reads.
    ShaderKeywords WithGlobalKeywords(ShaderKeywords keywords) const;
    /// The source with a #define for each keyword, which notes the program among those compiled the first time.
    std::string SourceFor(const ShaderKeywords& keywords, bool isFirst) const;

    std::string _name;
    std::string _source;
    std::map<ShaderKeywords, std::unique_ptr<GlProgram>> _programs;
};

} // namespace Engine
