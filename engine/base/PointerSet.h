// A set of pointers in one flat table (open addressing with linear probing), for sets that
// change every frame: adding and removing allocate nothing once the table has grown to the most
// pointers held at once. Removed entries leave a mark that a later rebuild clears; the rebuild
// reuses a second table of the same size, so a set whose size stays steady never allocates.
//
// The pointers are only compared, never followed. Null is never held. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PointerSet {
 public:
  // False when the pointer was there already (or is null).
  bool insert(const void* pointer);
  // False when the pointer was not there.
  bool erase(const void* pointer);
  [[nodiscard]] bool contains(const void* pointer) const;
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  // The slot of the pointer, or of the first free slot where it would go.
  std::size_t find(const void* pointer) const;
  std::size_t firstSlot(const void* pointer) const;
  // Makes room for one more entry: a table twice as big when the entries fill half of it, else
  // the same size without the removed marks.
  void makeRoom();
  void rebuild(std::size_t capacity);

  // Null: a free slot; kRemoved: an entry taken out.
  std::vector<const void*> slots_;
  std::vector<const void*> spare_;
  std::size_t size_ = 0;
  // Entries and removed marks.
  std::size_t used_ = 0;
};

}  // namespace engine
