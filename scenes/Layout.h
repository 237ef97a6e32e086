// The shared frame of the game's world scenes: the camera and the world size of a 16:9 screen.
#pragma once

#include "look/Screen.h"

namespace scenes {

// The look catalogue owns the frame, so that the art draws the backdrop to the same size.
using look::kCameraHalfHeight;
using look::kCameraHalfWidth;
using look::kReferenceAspect;

}  // namespace scenes
