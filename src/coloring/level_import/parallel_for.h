// Runs a loop body over items on a few threads. Each thread has a fixed
// worker number, so a caller can give every thread its own context (a GEOS
// handle, scratch memory) indexed by it.
//
//   std::vector<Scratch> scratch(threads);
//   level_import::parallelFor(items, threads, [&](int worker, std::size_t i) { work(scratch[worker], i); });
//
// The first exception a body throws is rethrown on the calling thread once
// every thread has stopped; the remaining items are then skipped.
#pragma once
#include <cstddef>
#include <functional>

namespace level_import {

// threads <= 0: one per hardware thread.
int resolveThreadCount(int threads);

void parallelFor(std::size_t count, int threads, const std::function<void(int worker, std::size_t item)>& body);

}  // namespace level_import
