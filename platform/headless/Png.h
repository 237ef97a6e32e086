// Writing a picture to a PNG file without ever harming what the path named before.
#pragma once

#include <string>

#include "platform/Image.h"

namespace engine {

// Gives an empty text when a PNG can be written to `path`, else one line saying why: the path
// (or the file a symbolic link there leads to) must be absent or a regular file, and its folder
// must take a new file, which this tries once and removes.
std::string CheckPngPath(const std::string& path);

// Writes the picture to a new file beside the target and renames it over the target once it is
// complete and on disk; a symbolic link keeps leading to the new picture. On failure gives false
// and one line saying why in `error`, and only the new file is removed.
bool WritePng(const Image& image, const std::string& path, std::string* error);

}  // namespace engine
