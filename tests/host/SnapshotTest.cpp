// The host's pictures of the running scene (--snapshot, --snapshot-every and the script's
// marks) and the script's screen input (back key, taps), run through the built host.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "support/TestEnvironment.h"

namespace {

// Puts the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Empty text becomes '', which is still an
// argument.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the host on the built package with this test's writable folder; answers the exit
// status, its output going to the file "host.log" of the writable folder.
int runHost(const std::vector<std::string>& arguments) {
  const std::string dir = testing_support::writableDir();
  std::string command = quoted(GRIMWARDEN_HOST_BINARY) + " --package " +
                        quoted(testing_support::packageDir()) + " --writable " +
                        quoted(dir + "data");
  // Each argument is quoted by itself, so a space within one does not split it.
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  // The error stream joins the log, so the tests can look for the host's messages there whichever
  // stream it uses.
  command += " > " + quoted(dir + "host.log") + " 2>&1";
  const int status = std::system(command.c_str());
  // std::system answers a wait status, not the exit code, so the code is taken out of it. -1
  // stands for a shell that could not be started or did not exit normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the file anew at each call. Each runHost overwrites it, so this shows the latest run only.
std::string hostLog() {
  return engine::FileUtils::getInstance()->getStringFromFile(testing_support::writableDir() +
                                                             "host.log");
}

bool exists(const std::string& path) {
  return engine::FileUtils::getInstance()->isFileExist(path);
}

// The script has the same path at each call. The check is EXPECT_TRUE because ASSERT_TRUE cannot
// be used in a function that returns a value.
std::string writeScript(const std::string& text) {
  const std::string path = testing_support::writableDir() + "script.txt";
  EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
  return path;
}

// With 61 frames and a picture every 30, frames 30 and 60 have one. Frame 0 has none, although 0
// is a multiple of 30, and neither has frame 31.
TEST(HostSnapshotTest, PicturesTheLogoScreenEveryNFrames) {
  const std::string pictures = testing_support::writableDir() + "pictures";
  ASSERT_EQ(runHost({"--frames", "61", "--snapshot", pictures, "--snapshot-every", "30"}), 0)
      << hostLog();
  EXPECT_FALSE(exists(pictures + "/frame-000000.png")) << "nothing is shown before frame 1";
  EXPECT_TRUE(exists(pictures + "/frame-000030.png"));
  EXPECT_FALSE(exists(pictures + "/frame-000031.png"));
  engine::Image picture;
  // A fatal check, so that no pixel is read from a picture that was not decoded.
  ASSERT_TRUE(engine::PngCodec::decode(
      engine::FileUtils::getInstance()->getDataFromFile(pictures + "/frame-000060.png"), &picture));
  // The pixel positions below hold only for a picture of 800 x 480, so the size is settled first.
  ASSERT_EQ(picture.getWidth(), 800);
  ASSERT_EQ(picture.getHeight(), 480);
  // The logo screen shows the logo picture of the properties at its centre on nothing else:
  // the logo's orange band and white bar, and black around it.
  EXPECT_EQ(picture.getPixel(5, 5), engine::Color4B(0, 0, 0, 255));
  // The height is counted from the bottom and turned into a row from the top: 280 becomes row 199,
  // and 240 below becomes row 239.
  EXPECT_EQ(picture.getPixel(300, 479 - 280), engine::Color4B(230, 120, 30, 255));
  EXPECT_EQ(picture.getPixel(400, 479 - 240), engine::Color4B(255, 255, 255, 255));
  EXPECT_NE(hostLog().find("host: snapshot " + pictures + "/frame-000030.png"), std::string::npos);
}

// The first picture, with a picture after every frame, already shows the logo screen.
TEST(HostSnapshotTest, TheFirstPictureShowsTheFirstScreen) {
  const std::string pictures = testing_support::writableDir() + "pictures";
  ASSERT_EQ(runHost({"--frames", "3", "--snapshot", pictures, "--snapshot-every", "1"}), 0)
      << hostLog();
  engine::Image picture;
  ASSERT_TRUE(engine::PngCodec::decode(
      engine::FileUtils::getInstance()->getDataFromFile(pictures + "/frame-000001.png"), &picture));
  // The same point as the logo's white bar in the test above, so a black first picture fails here.
  EXPECT_EQ(picture.getPixel(400, 479 - 240), engine::Color4B(255, 255, 255, 255));
  EXPECT_FALSE(exists(pictures + "/frame-000000.png"));
}

// The number before each script line is its frame, which the log repeats as "[frame 5]". The mark
// at frame 10 gives "mark-000010.png"; the interval of 1000 lies far beyond it, so the periodic
// pictures play no part.
TEST(HostSnapshotTest, TheScriptTakesPicturesAtItsMarksAndFeedsTheScreen) {
  const std::string pictures = testing_support::writableDir() + "pictures";
  const std::string script = writeScript("5 back\n6 tap 400 240\n10 snapshot\n");
  ASSERT_EQ(runHost({"--script", script, "--snapshot", pictures, "--snapshot-every", "1000"}), 0)
      << hostLog();
  EXPECT_TRUE(exists(pictures + "/mark-000010.png"));
  const std::string log = hostLog();
  EXPECT_NE(log.find("[frame 5] host: back"), std::string::npos) << log;
  EXPECT_NE(log.find("[frame 6] host: tap"), std::string::npos) << log;
}

// A command line the host must refuse, with the message it must log. The script is null where the
// arguments alone are wrong.
struct BadRun {
  const char* name;
  std::vector<std::string> arguments;
  const char* script;
  const char* message;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const BadRun& run, std::ostream* out) {
  *out << run.name;
}

class HostSnapshotBadRunTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(HostSnapshotBadRunTest, StopsBeforeTheLaunch) {
  const BadRun& run = GetParam();
  std::vector<std::string> arguments = run.arguments;
  // The script is written here, not in the list of cases, because GoogleTest builds that list
  // before any test runs.
  if (run.script) {
    arguments.push_back("--script");
    arguments.push_back(writeScript(run.script));
  }
  // Status 2 alone would not tell one refusal from another, so the message is checked as well.
  EXPECT_EQ(runHost(arguments), 2);
  EXPECT_NE(hostLog().find(run.message), std::string::npos) << hostLog();
}

// The last argument names each test after its case, as in
// "Runs/HostSnapshotBadRunTest.StopsBeforeTheLaunch/EveryZero". The names must therefore be unique
// and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Runs, HostSnapshotBadRunTest,
    ::testing::Values(BadRun{"EveryZero",
                             {"--snapshot", "p", "--snapshot-every", "0"},
                             nullptr,
                             "--snapshot-every needs a whole number from 1"},
                      BadRun{"EveryNotANumber",
                             {"--snapshot", "p", "--snapshot-every", "often"},
                             nullptr,
                             "--snapshot-every needs a whole number from 1"},
                      BadRun{"EveryWithoutFolder",
                             {"--snapshot-every", "5"},
                             nullptr,
                             "--snapshot-every needs --snapshot"},
                      BadRun{"TapWithOneNumber", {}, "3 tap 400\n", "tap takes 2 argument(s)"},
                      BadRun{"TapWithWords", {}, "3 tap left top\n", "tap takes decimal numbers"},
                      BadRun{
                          "BackWithAnArgument", {}, "3 back twice\n", "back takes 0 argument(s)"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

}  // namespace
