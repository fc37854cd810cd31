// What the news banner's keeper asks of the banner view (`WorldMessageLayer` of the screens),
// and the seam through which it has one made: the view is a screen above this layer, so the
// screens register the maker at start-up. With no maker registered no banner is shown.
//
// A banner scrolls one line at a time, its player lines before its simulated ones; it takes
// itself off its parent once both of its queues are empty. GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"
#include "engine/scene/Node.h"

class NewsBanner {
 public:
  // Queue a line; the first one starts at once when no line scrolls.
  virtual void insertPlayerMessage(const std::string& line) = 0;
  virtual void insertNPCMessage(const std::string& line) = 0;
  // Goes on scrolling the current line with the time it had left (after a move to a new scene).
  virtual void continueAction() = 0;
  // True between lines: none is scrolling.
  [[nodiscard]] virtual bool isActionOver() const = 0;

 protected:
  ~NewsBanner() = default;
};

class NewsBannerMaker : public RegisteredPresenter<NewsBannerMaker> {
 public:
  virtual ~NewsBannerMaker() = default;
  // A new banner, autoreleased: the node and its banner face (both the same object); nulls
  // when it cannot be made (logged).
  struct Made {
    engine::Node* node = nullptr;
    NewsBanner* banner = nullptr;
  };
  [[nodiscard]] virtual Made makeBanner() = 0;
};
