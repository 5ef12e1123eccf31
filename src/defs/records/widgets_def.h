/*
 * Defines the side buttons of the main screen, held in one list for the left side and one for the
 * right.
 */
#pragma once

#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

enum class WidgetType {
    Group,
    Subscription,
    Leagues,
    Adventures,
    Cashback,
    HappyHours,
    SpecialAlbum,
    StarterPack,
    PiggyBank,
    StoryBook
};

/// A button at the side of the main screen.
struct WidgetDef : virtual Object {
    // The type is qualified because the member has the same name. Its default is Group, the
    // enumerator with value zero.
    TansyBrook::WidgetType WidgetType{};
    std::string PrefabPath;
    std::string WidgetId;
    int Priority = 0;
    std::string Group;
    RestrictionList Restrictions;
};

struct WidgetsDef : virtual Object {
    std::vector<Ref<WidgetDef>> MainScreenLeftWidgets;
    std::vector<Ref<WidgetDef>> MainScreenRightWidgets;
};

} // namespace TansyBrook
