/*
 * Checks the application base class through a subclass that records which hooks launch() calls.
 * Constructing an object makes it the one getInstance() answers, and the pointer is null again
 * once the objects are gone, which is why the first test keeps them in an inner block. The second
 * test covers the stored exit request and start failure.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/GLView.h"

namespace {

class RecordingApp : public engine::Application {
 public:
  explicit RecordingApp(bool launches) : launches_(launches) {}
  void initGLContextAttrs() override {
    calls.push_back("attrs");
    engine::GLContextAttrs attrs;
    attrs.depthBits = 24;
    engine::GLView::setGLContextAttrs(attrs);
  }
  bool applicationDidFinishLaunching() override {
    // Reads the depth bits back from the view class, so the recorded text shows that the
    // attributes were already in place at launch, not merely that both hooks ran.
    calls.push_back(engine::GLView::getGLContextAttrs().depthBits == 24 ? "launch with attrs"
                                                                        : "launch");
    return launches_;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

  std::vector<std::string> calls;

 private:
  bool launches_;
};

TEST(ApplicationTest, LaunchSetsTheContextFirstAndAnswersTheLaunchResult) {
  // Holds only if no application object from elsewhere in the process is still alive.
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
  {
    RecordingApp app(true);
    EXPECT_EQ(engine::Application::getInstance(), &app);
    EXPECT_TRUE(app.launch());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch with attrs"}));
    RecordingApp failing(false);
    EXPECT_FALSE(failing.launch());
  }
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(ApplicationTest, KeepsTheExitRequestAndTheFirstStartFailure) {
  RecordingApp app(true);
  EXPECT_FALSE(app.isExitRequested());
  EXPECT_FALSE(app.hasStartFailed());
  app.requestExit();
  EXPECT_TRUE(app.isExitRequested());
  app.reportStartFailure("the save file is not a database");
  app.reportStartFailure("the start screen could not be read");
  EXPECT_TRUE(app.hasStartFailed());
  EXPECT_EQ(app.getStartFailure(), "the save file is not a database");
  // An empty reason still yields a readable text.
  RecordingApp silent(true);
  silent.reportStartFailure("");
  EXPECT_EQ(silent.getStartFailure(), "no reason given");
}

}  // namespace
