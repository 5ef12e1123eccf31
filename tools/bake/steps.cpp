/*
 * Builds one BakePlan by handing it to each step in turn, and ends by copying unchanged whatever
 * folders are still unclaimed.
 */
#include "bake/steps.h"

#include "bake/adventure_level_step.h"
#include "bake/art/art_step.h"
#include "bake/navigation_step.h"
#include "bake/pictures/picture_baker.h"
#include "bake/sounds/sound_step.h"
#include "bake/text_step.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"

namespace TansyBrook {

namespace {

/// Copies the folders that no other step has claimed, so it comes last.
void PlanPlainData(BakePlan& plan) {
    for (const std::string& folder : plan.UnclaimedFolders()) {
        for (const std::filesystem::path& file : plan.Claim(folder)) {
            const std::string key = plan.NameOf(file);
            // The job holds its own copies of the path and the key, as the loop's variables are
            // gone once it has moved on.
            plan.Add({.Name = key, .Inputs = {file}, .Run = [file, key] {
                          std::string bytes = Engine::ReadFile(file);
                          // The parsed result is dropped, so parsing serves only as a check; the
                          // bytes go out as they were read.
                          if (key.ends_with(".json"))
                              Engine::Json::Parse(bytes);
                          return std::vector<BakedFile>{{key, std::move(bytes)}};
                      }});
        }
    }
}

} // namespace

BakePlan PlanContent(const std::filesystem::path& source) {
    BakePlan plan(source);
    PlanArt(plan);
    PlanPictures(plan);
    PlanSounds(plan);
    PlanTexts(plan);
    PlanNavigation(plan);
    PlanAdventureLevels(plan);
    PlanPlainData(plan);
    return plan;
}

} // namespace TansyBrook
