// Work spread over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The machine's cores, at least 1.
unsigned Cores();

// OnAllCores makes the threads it works with as calls first need them: making one costs tens of
// microseconds, and a new thread may wait as long again for a core. This makes them all now, for
// a caller that has time before they are needed.
void StartCores();

// Runs work(0) .. work(count - 1) spread over `threadCount` threads, 0 for one a core (the calling
// thread is one of them), and returns when all are done.
void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threadCount = 0);

// A part of a picture with fewer pixels than this is worked on by the calling thread alone:
// waking the other cores would cost more than it saves.
inline constexpr long kBandedPixels = 1L << 17;

// Runs rows(first, last) over the rows y0..y1 of a part `width` pixels wide: at once below
// kBandedPixels, else in bands of `bandRows` rows (at least 1) spread over the cores.
void ForRowBands(int y0, int y1, int width, int bandRows,
                 const std::function<void(int first, int last)>& rows);

}  // namespace engine
