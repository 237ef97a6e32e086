// The shared frame of the game's world scenes: the camera and the world size of a 16:9 screen.
#pragma once

namespace scenes {

// Half the visible height of every world scene; a 1920x1080 backdrop fills it exactly.
inline constexpr float kCameraHalfHeight = 13.96733f;
inline constexpr float kReferenceAspect = 16.0f / 9.0f;
inline constexpr float kCameraHalfWidth = kCameraHalfHeight * kReferenceAspect;

}  // namespace scenes
