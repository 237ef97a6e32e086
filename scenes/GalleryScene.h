// The art gallery: every card style, back, avatar and table on one screen, to judge the look.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kGallery = "gallery";

void BuildGallery(engine::Scene& scene);

}  // namespace scenes
