// The page dots a paged view may carry. Nothing in the game provides one; a screen that wants
// dots derives a node from this and hands it to `CCPageControl::setPageIndicator`, which
// reports to it as below. GL thread only.
#pragma once

#include "engine/scene/Node.h"

class CCPageIndicator : public engine::Node {
 public:
  // When attached: the number of pages and the current one.
  virtual void attached(int pageCount, int currentPage) = 0;
  virtual void pageAdded(int index) = 0;
  virtual void pageRemoved(engine::Node* page, int index) = 0;
  virtual void allPagesRemoved() = 0;
  // During and after each glide.
  virtual void currentPageChanged(int index) = 0;
};
