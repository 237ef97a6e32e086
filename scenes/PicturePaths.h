// Every picture path the game's scenes and components ask for, made by the same rules they use.
#pragma once

#include <string>
#include <vector>

namespace scenes {

std::vector<std::string> GamePicturePaths();

}  // namespace scenes
