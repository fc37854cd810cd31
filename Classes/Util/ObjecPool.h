// A pool of reusable battle objects keyed by class name: one stock of idle objects for every
// name (a bullet row, an enemy row, a prop or a debris name), so one pool serves many kinds of
// one base class T. Objects are made by name through the creator the pool is given (the class
// registry's, in the game), which answers a new object autoreleased, or null for a name it
// does not know.
//
// Handing out: the most recently returned object of a name comes first (last in, first out);
// with none idle a new one is made. The pool never resets an object: the owning class resets
// what it takes out and detaches from the scene what it puts back. The stock grows to the peak
// number in use and shrinks only at `initPool` or `releasePool`.
//
// Wanted counts: `initPool` brings every wanted name's idle stock to its count (a negative
// count counts as 0; a name whose creation fails stops filling, logged), keeps the entries of
// names wanted with 0, and frees the stock and entry of every name no longer wanted.
// `releasePool` frees every idle object and forgets every entry, and keeps the wanted counts,
// so the next `initPool` rebuilds the same stock.
//
// References: the pool holds one reference on every object it made or was given back, for
// the object's whole life, in use or idle; while idle, the idle stock holds a second one. An
// object is freed by the pool only when it drops both (trimming or releasing idle objects): an
// object in use is never freed by the pool. An object returned while it is already idle stays
// idle once. An object given back that the pool did not make is taken into its books with a
// reference of its own. Destroying the pool frees its idle objects and drops its reference on
// the objects in use. A warmed pool allocates nothing to hand an object out and take it back.
//
// T derives from engine::Ref and answers `getClassName()`, the name it was made under.
// Ownership: the owning class keeps its pool for the life of the process. GL thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

template <class T>
class ObjecPool {
  static_assert(std::is_base_of<engine::Ref, T>::value, "pooled objects are reference counted");

 public:
  // A new object of the class registered under the name, autoreleased, or null.
  using Creator = T* (*)(const std::string& className);

  explicit ObjecPool(Creator creator) : creator_(creator) {}
  ~ObjecPool();
  ObjecPool(const ObjecPool&) = delete;
  ObjecPool& operator=(const ObjecPool&) = delete;

  // An idle object of the name, else a new one; null (logged) when the name cannot be made.
  [[nodiscard]] T* getObjecForPool(const std::string& className);
  // Makes the object idle under its own class name; null is ignored.
  void putObjecToPool(T* object);
  void initPool();
  void releasePool();

  std::map<std::string, int>& getWantedCounts() { return wantedCounts_; }
  void setWantedCounts(std::map<std::string, int> counts) { wantedCounts_ = std::move(counts); }
  // The idle count of a name, or -1 when the pool has no entry for it.
  std::ptrdiff_t getIdleCount(const std::string& className) const;
  // How many objects the pool holds, in use or idle.
  [[nodiscard]] std::size_t getObjectCount() const { return books_.size(); }
  // Whether the object lies idle in the pool.
  [[nodiscard]] bool isIdle(const T* object) const;

 private:
  using Stock = engine::Vector<T*>;
  // The pool's record of an object holding its reference: the idle stock of its name (null
  // until it is first needed, or after that stock was dropped) and whether it lies in it.
  struct Booking {
    Stock* stock = nullptr;
    bool idle = false;
  };

  // A new object of the name with the pool's reference on it, booked as in use in the stock;
  // null when the creator cannot make it.
  [[nodiscard]] T* createObject(const std::string& className, Stock& stock);
  // Frees the last idle object of the stock.
  void dropLast(Stock& stock);
  // Frees every idle object of the stock and unhooks the objects in use from it.
  void dropAll(Stock& stock);

  Creator creator_;
  std::map<std::string, Stock> idleObjects_;
  std::map<std::string, int> wantedCounts_;
  std::unordered_map<T*, Booking> books_;
};

template <class T>
ObjecPool<T>::~ObjecPool() {
  releasePool();
  std::vector<T*> inUse;
  inUse.reserve(books_.size());
  for (const auto& booked : books_) inUse.push_back(booked.first);
  books_.clear();
  for (T* object : inUse) object->release();
}

template <class T>
T* ObjecPool<T>::getObjecForPool(const std::string& className) {
  // The name is copied only when it enters the pool.
  auto entry = idleObjects_.try_emplace(className).first;
  Stock& stock = entry->second;
  if (stock.empty()) {
    T* made = createObject(entry->first, stock);
    if (!made)
      LOG_ERROR("getClassByName error %s", entry->first.c_str());
    return made;
  }
  T* object = stock.back();
  stock.popBack();  // the pool's own reference keeps it alive
  books_.find(object)->second.idle = false;
  return object;
}

template <class T>
void ObjecPool<T>::putObjecToPool(T* object) {
  if (!object)
    return;
  auto booked = books_.find(object);
  if (booked == books_.end()) {
    object->retain();
    booked = books_.emplace(object, Booking()).first;
  }
  Booking& booking = booked->second;
  if (!booking.stock)
    booking.stock = &idleObjects_[object->getClassName()];
  if (booking.idle)
    booking.stock->eraseObject(object);  // idle already: it moves to the top, still once
  booking.stock->pushBack(object);
  booking.idle = true;
}

template <class T>
void ObjecPool<T>::initPool() {
  for (const auto& [name, count] : wantedCounts_) {
    if (name.empty())
      continue;
    const std::ptrdiff_t wanted = std::max(count, 0);
    Stock& stock = idleObjects_[name];
    while (stock.size() > wanted) dropLast(stock);
    while (stock.size() < wanted) {
      T* made = createObject(name, stock);
      if (!made) {
        LOG_ERROR("getClassByName error %s", name.c_str());
        break;
      }
      stock.pushBack(made);
      books_[made].idle = true;
    }
  }
  for (auto entry = idleObjects_.begin(); entry != idleObjects_.end();) {
    if (wantedCounts_.count(entry->first)) {
      ++entry;
      continue;
    }
    dropAll(entry->second);
    entry = idleObjects_.erase(entry);
  }
}

template <class T>
void ObjecPool<T>::releasePool() {
  for (auto& entry : idleObjects_) dropAll(entry.second);
  idleObjects_.clear();
}

template <class T>
std::ptrdiff_t ObjecPool<T>::getIdleCount(const std::string& className) const {
  auto found = idleObjects_.find(className);
  return found == idleObjects_.end() ? -1 : found->second.size();
}

template <class T>
bool ObjecPool<T>::isIdle(const T* object) const {
  const auto booked = books_.find(const_cast<T*>(object));
  return booked != books_.end() && booked->second.idle;
}

template <class T>
T* ObjecPool<T>::createObject(const std::string& className, Stock& stock) {
  T* made = creator_ ? creator_(className) : nullptr;
  if (!made)
    return nullptr;
  made->retain();
  books_[made] = Booking{&stock, false};
  return made;
}

template <class T>
void ObjecPool<T>::dropLast(Stock& stock) {
  T* last = stock.back();
  books_.erase(last);
  stock.popBack();
  last->release();
}

template <class T>
void ObjecPool<T>::dropAll(Stock& stock) {
  for (T* object : stock) {
    books_.erase(object);
    object->release();  // the stock's own reference keeps it until the clear
  }
  stock.clear();
  for (auto& booked : books_) {
    if (booked.second.stock == &stock)
      booked.second.stock = nullptr;
  }
}
