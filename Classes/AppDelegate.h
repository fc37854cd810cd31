// The game's application: what the library does when the platform starts it, sends it to the
// background and brings it back.
//
// Launch: the seams through which the lower layers reach the higher ones, the presenters of the
// rules, the GL context attributes, the window view, the search paths (the writable folder's
// "Resources" before the packaged "Resources"), the design resolution 800 x 480 stretched to
// the screen, the texture switches, the properties file with the switches for enciphered
// images and maps, the language service, the natives that carry the Java side's answers, the
// start-up questions to the Java side, and the logo scene. Background: the play time is saved,
// the frame loop stops, the sound pauses and a running battle pauses. Foreground: the play-time
// count restarts, the frame loop runs again, the sound resumes unless a battle is running, and
// the default shaders are reloaded. The game never stops the director itself.
//
// Holds no data. The platform (here the desktop host or a test) makes one instance and owns
// it. Every callback runs on the GL thread.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
 public:
  // The name of a window view the game makes when the platform has none.
  static constexpr const char* kViewName = "Cpp Empty Test";
  static const engine::Size kDesignResolution;

  AppDelegate() = default;

  // Registers the implementations through which the lower layers reach the higher ones (the
  // lobby a scene switch returns to, what every switch looks after, ...; docs/LAYERS.md). The
  // launch does it first; a program that runs the game's code without the launch (a test
  // program, a benchmark) calls it at its start, so that the layers work together as in the
  // game. Makes no service and opens nothing.
  static void registerLayerSeams();

  void initGLContextAttrs() override;
  [[nodiscard]] bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  static void setUpView();
  static void setUpSearchPaths();
  static void setUpTextures();
  static void readProperties();
  static void askTheJavaSide();
  static void runLogoScene();
};
