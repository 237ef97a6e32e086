// Writing a picture to a PNG file.
#pragma once

#include <string>

#include "platform/Image.h"

namespace engine {

// Writes the picture; on failure gives false and one line saying why in `error`.
bool WritePng(const Image& image, const std::string& path, std::string* error);

}  // namespace engine
