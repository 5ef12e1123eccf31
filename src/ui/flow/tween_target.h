#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// While it runs, lists its node under an id, as a place that rewards fly to and cameras look at. Of two with one id
/// the later wins, and disabling either unlists the id.
class TweenTarget : public Component {
public:
    /// None for an unknown id.
    static Ref<SceneObject> Get(std::string_view id);
    static bool Exists(std::string_view id);
    static void Add(const std::string& id, const Ref<SceneObject>& node);
    /// Only while the id stands for this very node.
    static void Remove(const std::string& id, const Ref<SceneObject>& node);

    /// Does nothing unless the component is running.
    void UpdateId(std::string newId);

    std::string Id;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its node onto a tween target each time it is enabled.
class TweenTargetAnchor final : public Component {
public:
    std::string TargetId;

private:
    void OnEnable() override;
};

} // namespace TansyBrook
