/*
 * Plans one bake for each JSON file claimed under Sounds, and turns each member of that file into
 * a WAV of its own. The recipes run in parallel; each writes only the slot of its own index, so
 * they need no lock and the results keep the order of the members.
 */
#include "bake/sounds/sound_step.h"

#include "bake/sounds/synthesizer.h"
#include "runtime/data/files.h"

#include <fmt/format.h>

namespace TansyBrook {

namespace {

std::vector<BakedFile> BakeRecipes(const std::filesystem::path& file, std::string_view folder) {
    const Json json = Json::Parse(ReadFile(file));
    const Json::Members& recipes = json.AsObject();
    std::vector<BakedFile> baked(recipes.size());
    ParallelFor(recipes.size(), [&](size_t index) {
        const auto& [name, recipe] = recipes[index];
        try {
            if (!IsSafeRelativePath(name))
                throw std::runtime_error("this cannot be the name of a file");
            baked[index] = {fmt::format("{}/{}.wav", folder, name), EncodeWav(Synthesize(Recipe::FromJson(recipe)))};
        } catch (const std::exception& error) {
            // The recipe's name is added here because errors from FromJson and Synthesize do not
            // know it.
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    });
    return baked;
}

} // namespace

void PlanSounds(BakePlan& plan) {
    for (const std::filesystem::path& file : plan.Claim("Sounds", ".json")) {
        const std::string name = plan.NameOf(file);
        // Cutting at the last dot makes Sounds/Birds.json write into the folder Sounds/Birds.
        const auto run = [file, name] { return BakeRecipes(file, name.substr(0, name.rfind('.'))); };
        plan.Add({.Name = name, .Inputs = {file}, .Code = "tools/bake/sounds", .Costly = true, .Run = run});
    }
}

} // namespace TansyBrook
