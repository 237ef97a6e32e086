// The desktop's browser: a web address handed to xdg-open, never through a shell.
#pragma once

#include <string_view>

#include "platform/Browser.h"

namespace sdl {

class DesktopBrowser final : public engine::Browser {
 public:
  // Starts xdg-open with the address as its one argument and does not wait for the browser.
  bool Open(std::string_view address) override;
};

}  // namespace sdl
