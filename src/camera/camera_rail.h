#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// A line through points that are ordered by their world x.
class CameraRail final : public Component {
public:
    struct Neighbours {
        int Left = 0;
        int Right = 0;
        float Fraction = 0;
    };

    /// Beyond an end of the rail, both are the point at that end.
    Neighbours FindNeighbours(float x) const;
    Vector3 GetPosition(float x) const;

    /// By default the children of its object.
    std::vector<Weak<SceneObject>> Points;

private:
    void OnCreate() override;
};

/// Eases its object to the height and depth that the rail has beside a followed object, and to an x of 0.
class CameraRailMover final : public Component {
public:
    Weak<SceneObject> PositionProvider;
    Weak<CameraRail> Rail;
    float LerpFactor = 10;

private:
    void Update() override;
};

} // namespace TansyBrook
