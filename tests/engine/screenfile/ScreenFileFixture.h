// A running scene for screen-file tests, with the writable folder searched first so that a
// test can write its own files under "ui/ccb/", and a reader over a default library with the
// game's root path "ui/".
#pragma once

#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeLoaderLibrary.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace engine_testing {

class ScreenFileFixture : public RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testing_support::writableDir(), "Resources/"});
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "ui"));
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "ui/ccb"));
    // Held for the whole test: the frames drain the autorelease pool between reads.
    library = engine::NodeLoaderLibrary::createDefault();
  }
  void TearDown() override { library.reset(); }

  // Writes ui/ccb/<name>.ccbi in the writable folder.
  void writeScreen(const std::string& name, const std::string& json) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        json, testing_support::writableDir() + "ui/ccb/" + name + ".ccbi"));
  }

  // Reads ui/ccb/<name> with a fresh reader over the library.
  engine::Node* read(const std::string& name, engine::Ref* owner = nullptr) {
    reader = engine::CCBReader::create(library.get());
    reader->setCCBRootPath("ui/");
    return reader->readNodeGraphFromFile("ui/ccb/" + name, owner);
  }

  engine::RefPtr<engine::NodeLoaderLibrary> library;
  engine::CCBReader* reader = nullptr;
};

}  // namespace engine_testing
