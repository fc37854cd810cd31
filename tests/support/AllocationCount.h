// The number of operator-new calls the counting allocation functions have made in this program
// (`counting_new::allocations`). One source file of the program includes CountingNew.h, which
// defines those functions and the count; the program's other files include this header to read
// the count.
#pragma once

#include <atomic>

namespace counting_new {

extern std::atomic<long> allocations;

}  // namespace counting_new
