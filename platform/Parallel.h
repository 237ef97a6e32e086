// Work spread over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The machine's cores, at least 1.
unsigned Cores();

// Runs work(0) .. work(count - 1) spread over `threadCount` threads, 0 for one a core (the calling
// thread is one of them), and returns when all are done.
void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threadCount = 0);

}  // namespace engine
