// The base of the game's application class: the four calls the platform makes over the life
// of the process. The host makes one instance and calls `launch` once (the context attributes,
// then the launch callback), then the background and foreground callbacks as the app leaves
// and returns to the front. `getInstance` answers the instance alive (the last one made); the
// instance is owned by whoever made it. GL thread only.
#pragma once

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
};

}  // namespace engine
