/*
 * Delivers named posts to observers kept in two places: a list in order of adding, which posts
 * walk, and an index by target, which lookups and removals use. Both share the same Observer
 * objects, so clearing the active flag through the index silences an entry still waiting in the
 * list. Each post works on its own snapshot, which lets callbacks add, remove or post freely.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Notifications posted by observers of notifications posted by observers...: deeper nesting
// is dropped.
constexpr int kMaxPostDepth = 16;

}  // namespace

struct NotificationCenter::Observer {
  Ref* target;
  std::string name;
  Ref* sender;
  Callback callback;
  bool active = true;

  // A missing sender or a missing object matches anything; only two different non-null pointers
  // fail. Filter A hears a post with A or with none, but not one with B.
  bool hears(const std::string& postedName, const Ref* object) const {
    return active && name == postedName && (!sender || !object || sender == object);
  }
};

NotificationCenter* NotificationCenter::getInstance() {
  static NotificationCenter* center = new NotificationCenter();
  return center;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name,
                                     Ref* sender) {
  if (!target || !callback) {
    LOG_NOTE("NotificationCenter::addObserver '%s' needs a target and a callback", name.c_str());
    return;
  }
  // The sender plays no part in this test: the same target and name with another sender is ignored
  // too.
  if (hasObserver(target, name))
    return;
  auto observer = std::make_shared<Observer>(Observer{target, name, sender, std::move(callback)});
  byTarget_[target].push_back(observer);
  observers_.push_back(std::move(observer));
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* sender) {
  // A null target is left to the other overload, which refuses it before the lambda could ever
  // run.
  if (!selector) {
    LOG_NOTE("NotificationCenter::addObserver '%s' needs a selector", name.c_str());
    return;
  }
  addObserver(
      target, [target, selector](Ref* object) { (target->*selector)(object); }, name, sender);
}

template <typename Predicate>
int NotificationCenter::removeTargetObserversIf(const Ref* target, Predicate predicate) {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end())
    return 0;
  std::vector<std::shared_ptr<Observer>>& own = found->second;
  // Stable, so the observers that stay keep their order; those to remove end up from kept onwards.
  const auto kept = std::stable_partition(
      own.begin(), own.end(), [&](const auto& observer) { return !predicate(*observer); });
  const int removed = static_cast<int>(own.end() - kept);
  // Must come before the erase: the list and any running post still hold these observers and skip
  // them by this flag.
  for (auto it = kept; it != own.end(); ++it) (*it)->active = false;
  own.erase(kept, own.end());
  if (own.empty())
    byTarget_.erase(found);
  inactive_ += static_cast<size_t>(removed);
  compactWhenSparse();
  return removed;
}

void NotificationCenter::compactWhenSparse() {
  // With 10 entries, 4 inactive ones stay (8 < 10), while a fifth triggers the sweep.
  if (inactive_ == 0 || inactive_ * 2 < observers_.size())
    return;
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const auto& observer) { return !observer->active; }),
                   observers_.end());
  inactive_ = 0;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  removeTargetObserversIf(target, [&](const Observer& o) { return o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
  return removeTargetObserversIf(target, [](const Observer&) { return true; });
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end())
    return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const auto& observer) { return observer->name == name; });
}

void NotificationCenter::postNotification(const std::string& name) {
  postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  if (depth_ >= kMaxPostDepth) {
    LOG_NOTE("NotificationCenter: '%s' posted %d deep; dropped", name.c_str(), depth_);
    return;
  }
  // The shared pointers keep an observer and its callback alive even if it is removed while that
  // callback runs.
  std::vector<std::shared_ptr<Observer>> listening;
  for (const auto& observer : observers_) {
    if (observer->hears(name, object))
      listening.push_back(observer);
  }
  ++depth_;
  for (const auto& observer : listening) {
    // Checked again because an earlier callback of this post may have removed it.
    if (observer->active)
      observer->callback(object ? object : observer->sender);
  }
  --depth_;
}

}  // namespace engine
