// The base of the game's application class: the four calls the platform makes over the life
// of the process. The host makes one instance and calls `launch` once (the context attributes,
// then the launch callback), then the background and foreground callbacks as the app leaves
// and returns to the front. `getInstance` answers the instance alive (the last one made); the
// instance is owned by whoever made it.
//
// Two verdicts reach the platform through the instance: the app's Java side was asked to end
// the app (on the phone the Java side closes it; the desktop host stops after the frame), and
// a start-up that stopped on its failure screen (the app stays on it; the desktop host reports
// the run as failed). Both are only recorded here. GL thread only.
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The instance alive, or null.
  static Application* getInstance();

  // Sets the GL context attributes the app wants (GLView::setGLContextAttrs).
  virtual void initGLContextAttrs() {}
  // Answers false when the app could not start.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // `initGLContextAttrs`, then `applicationDidFinishLaunching`; answers its result.
  bool launch();

  // Records that the app is to end.
  void requestExit();
  bool isExitRequested() const { return exitRequested_; }
  // Records that start-up stopped and why (the first reason is kept).
  void reportStartFailure(const std::string& reason);
  bool hasStartFailed() const { return !startFailure_.empty(); }
  const std::string& getStartFailure() const { return startFailure_; }

 private:
  bool exitRequested_ = false;
  std::string startFailure_;
};

}  // namespace engine
