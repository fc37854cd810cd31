// The cipher tool writes a file the loader's cipher reads back under the key given (or the
// default), and refuses to encipher a file twice or to write where it cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileCipher.h"
#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace {

using engine::FileCipher;

std::string path(const std::string& name) {
  return testing_support::writableDir() + name;
}

std::string contentOf(const std::string& name) {
  std::string content;
  std::string error;
  return engine::FileUtils::readFile(path(name), content, error) ? content : "";
}

// Runs the built tool with the arguments, its standard error into a file.
int runTool(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {GRIMWARDEN_FILECIPHER_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return testing_support::runProgram(words, path("filecipher.err"));
}

TEST(FileCipherToolTest, WritesWhatTheLoaderDeciphersUnderTheKey) {
  const std::string plain = "<map width=\"1\"/>\n";
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(plain, path("plain.tmx")));
  ASSERT_EQ(runTool({path("plain.tmx"), path("keyed.tmx"), "a key"}), 0);
  ASSERT_EQ(runTool({path("plain.tmx"), path("default.tmx")}), 0);
  std::string read;
  std::string error;
  ASSERT_TRUE(FileCipher::decipher(contentOf("keyed.tmx"), "a key", &read, &error));
  EXPECT_EQ(read, plain);
  ASSERT_TRUE(FileCipher::decipher(contentOf("default.tmx"), "", &read, &error));
  EXPECT_EQ(read, plain);
  EXPECT_TRUE(contentOf("keyed.tmx.part").empty());
}

TEST(FileCipherToolTest, RefusesEncipheredInputsAndUnwritableOutputs) {
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(FileCipher::encipher("x", ""),
                                                                  path("twice.png")));
  EXPECT_EQ(runTool({path("twice.png"), path("out.png")}), 1);
  EXPECT_TRUE(contentOf("out.png").empty());
  EXPECT_EQ(runTool({path("missing.png"), path("out.png")}), 1);
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", path("plain.png")));
  EXPECT_EQ(runTool({path("plain.png"), path("no/folder/out.png")}), 1);
  EXPECT_EQ(runTool({path("plain.png")}), 2);
}

}  // namespace
