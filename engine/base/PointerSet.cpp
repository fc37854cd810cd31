#include "engine/base/PointerSet.h"

#include <algorithm>

namespace engine {

namespace {

// No object lives at address 1: it marks a removed entry.
const void* const kRemoved = reinterpret_cast<const void*>(std::uintptr_t{1});
constexpr std::size_t kFirstCapacity = 16;

}  // namespace

bool PointerSet::insert(const void* pointer) {
  if (!pointer || contains(pointer))
    return false;
  // At most half the slots in use, so that every probe ends at a free slot soon.
  if ((used_ + 1) * 2 > slots_.size())
    makeRoom();
  std::size_t slot = firstSlot(pointer);
  while (slots_[slot] && slots_[slot] != kRemoved) slot = (slot + 1) & (slots_.size() - 1);
  if (!slots_[slot])
    ++used_;
  slots_[slot] = pointer;
  ++size_;
  return true;
}

bool PointerSet::erase(const void* pointer) {
  if (!pointer || size_ == 0)
    return false;
  const std::size_t slot = find(pointer);
  if (slots_[slot] != pointer)
    return false;
  slots_[slot] = kRemoved;
  --size_;
  return true;
}

bool PointerSet::contains(const void* pointer) const {
  return pointer && size_ != 0 && slots_[find(pointer)] == pointer;
}

std::size_t PointerSet::find(const void* pointer) const {
  std::size_t slot = firstSlot(pointer);
  while (slots_[slot] && slots_[slot] != pointer) slot = (slot + 1) & (slots_.size() - 1);
  return slot;
}

std::size_t PointerSet::firstSlot(const void* pointer) const {
  // Fibonacci hashing of the address without its alignment bits.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer) >> 4);
  return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32) & (slots_.size() - 1);
}

void PointerSet::makeRoom() {
  const bool full = (size_ + 1) * 2 > slots_.size() / 2;
  rebuild(full ? std::max(kFirstCapacity, slots_.size() * 2) : slots_.size());
}

void PointerSet::rebuild(std::size_t capacity) {
  spare_.assign(capacity, nullptr);
  slots_.swap(spare_);
  used_ = 0;
  size_ = 0;
  for (const void* entry : spare_) {
    if (entry && entry != kRemoved)
      insert(entry);
  }
}

}  // namespace engine
