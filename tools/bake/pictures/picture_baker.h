#pragma once

#include <filesystem>
#include <string>

namespace TansyBrook {

class BakePlan;

/// The painting file for a PNG or an SVG. Throws, saying why, when the source is unreadable or could not be played.
std::string BakePicture(const std::filesystem::path& source, const std::string& tag = {});

/// Bakes Pictures/<Tag>/<id>.svg (or .png) to Paintings/<id>.bytes; pictures in the folder Spare get no tag.
void PlanPictures(BakePlan& plan);

} // namespace TansyBrook
