// What the owner of a paged view hears: clicks on the current page, the page it settled on,
// the start of a page change by a drag, and every page's distance from the view's centre
// (for effects such as scaling pages by that distance). GL thread only.
#pragma once

class CCPageControl;

namespace engine {
class Node;
}

class CCPageControlCallback {
 public:
  virtual ~CCPageControlCallback() = default;
  virtual void onPageClicked(CCPageControl* control, int index, void* userData) = 0;
  virtual void onPageChanged(CCPageControl* control, int index, void* userData) = 0;
  virtual void onPageStartChanged(CCPageControl* /*control*/, void* /*userData*/) {}
  // `position`: the signed distance of the page's centre from the view's centre on the paging
  // axis.
  virtual void onPagePositionChanged(CCPageControl* control, engine::Node* page, float position,
                                     void* userData) = 0;
};
