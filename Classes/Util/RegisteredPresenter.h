// The registration point of one interface through which a lower layer reaches a higher one (a
// presenter the rules notify, a reporter, a source of the game's state): the lower layer asks
// `registered()` for the implementation and the start-up registers the one of the higher layer.
// An interface derives from it with itself as the argument (`class GoodsPresenter : public
// RegisteredPresenter<GoodsPresenter>`), so each interface has its own slot. It lives in Util so
// that every layer above the engine can offer such an interface.
//
// The slot does not own the presenter: whoever registers it keeps it alive while it is
// registered. Null when none is registered. GL thread only.
#pragma once

template <typename Interface>
class RegisteredPresenter {
 public:
  [[nodiscard]] static Interface* registered() { return slot(); }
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
