// A fixture base for the tests of a lobby page on the running scene: the page made by its
// `createInstance` and shown for a frame, and whether one of its named members is visible.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"

namespace page_test {

template <typename Page>
class PageScene : public engine_testing::RunningScene {
 protected:
  // Makes the page, shows it and runs a frame; null (a failure of the test) when it cannot be
  // made.
  Page* open() {
    page_ = Page::createInstance();
    EXPECT_NE(page_, nullptr);
    if (page_)
      show(page_.get());
    frame();
    return page_.get();
  }
  // True when the page has the member and it is visible.
  bool shown(const std::string& member) const {
    engine::Node* node = page_->getNodeFromMap(member);
    return node && node->isVisible();
  }

  engine::RefPtr<Page> page_;
};

}  // namespace page_test
