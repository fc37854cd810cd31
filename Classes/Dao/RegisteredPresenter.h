// The registration point of one presenter interface: the rules ask `registered()` for the
// presenter to notify and GameUI's start-up registers its implementation. An interface derives
// from it with itself as the argument (`class GoodsPresenter : public
// RegisteredPresenter<GoodsPresenter>`), so each interface has its own slot.
//
// The slot does not own the presenter: whoever registers it keeps it alive while it is
// registered. Null when none is registered. GL thread only.
#pragma once

template <typename Interface>
class RegisteredPresenter {
 public:
  static Interface* registered() { return slot(); }
  // Replaces the registered presenter; null leaves none.
  static void registerPresenter(Interface* presenter) { slot() = presenter; }

 protected:
  ~RegisteredPresenter() = default;

 private:
  static Interface*& slot() {
    static Interface* presenter = nullptr;
    return presenter;
  }
};
