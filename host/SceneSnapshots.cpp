/*
 * Draws the running scene into numbered PNG files, either on a fixed frame interval or on request.
 * Both public writers only build a file name and share write(), which looks up the scene and logs
 * the result. An empty folder name is the off switch that each of them tests first.
 */
#include "SceneSnapshots.h"

#include <cstdio>
#include <utility>

#include "FrameLog.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// An interval below 1 becomes 1, which keeps the modulo in afterFrame() from dividing by zero.
SceneSnapshots::SceneSnapshots(std::string folder, long every)
    : folder_(std::move(folder)), every_(every > 0 ? every : 1) {}

bool SceneSnapshots::prepare() const {
  // With pictures turned off there is nothing to make, so that counts as prepared.
  if (folder_.empty() || engine::FileUtils::getInstance()->createDirectory(folder_))
    return true;
  std::fprintf(stderr, "grimwarden: cannot make the snapshot folder %s\n", folder_.c_str());
  return false;
}

void SceneSnapshots::afterFrame(long frame, const FrameLog& log) const {
  if (!folder_.empty() && frame > 0 && frame % every_ == 0)
    write(folder_ + engine::formatText("/frame-%06ld.png", frame), log);
}

void SceneSnapshots::writeMark(long frame, const FrameLog& log) const {
  if (folder_.empty()) {
    log.write("host: no picture without --snapshot");
    return;
  }
  write(folder_ + engine::formatText("/mark-%06ld.png", frame), log);
}

void SceneSnapshots::write(const std::string& path, const FrameLog& log) const {
  engine::Director* director = engine::Director::getInstance();
  const engine::Scene* scene = director->getRunningScene();
  if (!scene) {
    log.write("host: no running scene to picture");
    return;
  }
  const engine::NodeRenderer renderer(director->getWinSize(), 1.0f);
  if (renderer.renderToPng(scene, path)) {
    log.write("host: snapshot " + path);
  } else {
    log.write("host: the snapshot " + path + " could not be written");
  }
}
