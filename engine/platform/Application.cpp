/*
 * Tracks the current application through one static pointer, set by the constructor and cleared by
 * the destructor, and records the exit and failure verdicts.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Application*& currentApplication() {
  static Application* application = nullptr;
  return application;
}

}  // namespace

Application::Application() {
  if (currentApplication())
    LOG_NOTE("Application: a second instance replaces the first");
  currentApplication() = this;
}

Application::~Application() {
  // If B replaced A, destroying A must leave B current; only the current instance clears the
  // pointer.
  if (currentApplication() == this)
    currentApplication() = nullptr;
}

Application* Application::getInstance() {
  return currentApplication();
}

bool Application::launch() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

void Application::requestExit() {
  exitRequested_ = true;
}

void Application::reportStartFailure(const std::string& reason) {
  // An empty reason gets a substitute text, because hasStartFailed tells failure by the string not
  // being empty.
  if (startFailure_.empty())
    startFailure_ = reason.empty() ? std::string("no reason given") : reason;
}

}  // namespace engine
