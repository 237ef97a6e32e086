// The frame of every world scene: the camera, and the backdrop picture that fills it exactly.
#pragma once

namespace look {

// Half the visible height of every world scene, and the 16:9 screen the scenes are laid out for.
inline constexpr float kCameraHalfHeight = 13.96733f;
inline constexpr float kReferenceAspect = 16.0f / 9.0f;
inline constexpr float kCameraHalfWidth = kCameraHalfHeight * kReferenceAspect;

// A 1920 x 1080 backdrop picture covers the camera's whole view.
inline constexpr int kBackgroundWidth = 1920;
inline constexpr int kBackgroundHeight = 1080;
inline constexpr float kBackgroundPixelsPerUnit = kBackgroundHeight / (2.0f * kCameraHalfHeight);

}  // namespace look
