// The list of scene names, for tools that walk every scene.
#include "scenes/SceneNames.h"

namespace scenes {

const char* const* AllSceneNames(int* count) {
  static const char* const kNames[] = {kFirst, kConsent, kMain, kIngame};
  *count = 4;
  return kNames;
}

}  // namespace scenes
