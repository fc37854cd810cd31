// Flushes several open files to the disk at once.
//
// Flushing files one after another makes the file system commit its journal once per file;
// flushes that are in flight together share one commit, which on a phone's storage is most of
// what installing the three databases at the first start costs. The flushes are queued as
// asynchronous requests (the C library runs them beside the caller) and awaited together; a
// request that cannot be queued is flushed on the spot instead.
//
// Stateless; the descriptors stay the caller's. GL thread only.
#pragma once

#include <vector>

class FlushTogether {
 public:
  // Flushes every descriptor's data and metadata; per descriptor, whether it reached the disk.
  [[nodiscard]] static std::vector<bool> flush(const std::vector<int>& descriptors);
};
