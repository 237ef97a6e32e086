// Work spread over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs work(0) .. work(count - 1) spread over the machine's cores (the calling thread is one of
// them) and returns when all are done.
void OnAllCores(size_t count, const std::function<void(size_t)>& work);

}  // namespace engine
