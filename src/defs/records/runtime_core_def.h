#pragma once

#include <string>
#include <vector>

#include "defs/records/booster_def.h"

namespace TansyBrook {

class BoosterData;

/// The tuning of one sitting at a picture. Its definitions are copies, so the level's mutators may change them.
struct RuntimeCoreDef : virtual Object {
    Ref<TansyBrook::BombBoosterDef> BombBoosterDef;
    Ref<TansyBrook::CatBoosterDef> CatBoosterDef;
    Ref<TansyBrook::DogBoosterDef> DogBoosterDef;
    Ref<TansyBrook::BrushBoosterDef> BrushBoosterDef;
    Ref<TansyBrook::SearchBoosterDef> SearchBoosterDef;
    std::vector<Ref<BoosterData>> Boosters;
    /// The names of the end-of-level screens to leave out.
    std::vector<std::string> SkipScreens;
};

} // namespace TansyBrook
