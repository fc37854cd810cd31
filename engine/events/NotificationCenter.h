// Named notifications between screens, services and Daos, delivered synchronously inside the
// post.
//
// An observer is (target, name) with a callback and an optional sender filter: it hears posts
// of its name whose object is the filter, or any post when the filter is null, or posts
// without object. The callback gets the posted object, or its own filter when the post carries
// none. A second observer with the same target and name is ignored (screens re-add theirs each
// time they enter). Targets and senders are not retained: a node's observers are removed when
// the node dies; other targets remove theirs.
//
// Safety: a post calls the observers registered when it starts, in the order they were
// added; one removed meanwhile is not called, one added meanwhile hears only later posts.
// Posts nested inside callbacks go up to a fixed depth; deeper ones are logged and dropped.
//
// Cost: observers are indexed by target, so removing a target's observers (every node does it
// when it dies) touches only that target's; removed observers leave the post order list in
// batches. Ownership: a process-wide singleton made on first use and never destroyed. GL
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SEL_CallFuncO = void (Ref::*)(Ref*);

// A member function `void T::f(Ref*)` of a Ref subclass as a notification selector.
#define CALLFUNCO_SELECTOR(SELECTOR) static_cast<::engine::SEL_CallFuncO>(&SELECTOR)

class NotificationCenter {
 public:
  using Callback = std::function<void(Ref*)>;

  static NotificationCenter* getInstance();

  void addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender);
  void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender);
  void removeObserver(Ref* target, const std::string& name);
  // Answers how many observers were removed.
  int removeAllObservers(Ref* target);
  bool hasObserver(const Ref* target, const std::string& name) const;

  void postNotification(const std::string& name);
  void postNotification(const std::string& name, Ref* object);

 private:
  struct Observer;

  NotificationCenter() = default;
  template <typename Predicate>
  int removeTargetObserversIf(const Ref* target, Predicate predicate);
  // Drops inactive observers from the post order once they are as many as the active ones.
  void compactWhenSparse();

  // Every observer in the order it was added; removed ones stay, inactive, until compaction.
  std::vector<std::shared_ptr<Observer>> observers_;
  std::unordered_map<const Ref*, std::vector<std::shared_ptr<Observer>>> byTarget_;
  size_t inactive_ = 0;
  int depth_ = 0;
};

}  // namespace engine
