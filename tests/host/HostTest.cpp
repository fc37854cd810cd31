// Runs the built desktop host as a separate process and reads its exit status and output.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

// Starts the desktop host through a shell and judges each run by its exit status, its merged log
// text and the files it leaves in a writable folder. A test usually writes a script or a property
// file with writeFile, completes the command line with runArguments, gets a HostRun back from
// runHost and looks for log lines with contains or, where the order matters, with inOrder.
// Balances and dates are read from the save with savedValue once the process has ended. Runs whose
// logs, pictures or battle hashes are compared fix both the clock and the seed. Tests that share
// the folder name "data" count on finding no earlier save there.
struct HostRun {
  // Stays -1 when the shell could not be started or did not exit normally, so such a run fails the
  // checks for 0, 1 or 2 and cannot pass for a finished one.
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Makes one shell word of any text by wrapping it in single quotes. A quote inside closes the
// word, adds an escaped quote and opens it again: a'b becomes 'a'\''b'. An empty text becomes ''
// and so still reaches the host as an argument of its own.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The prefix is shell text run before the host: variables for its environment, or a change of
// folder ending in "&&".
HostRun runHost(const std::vector<std::string>& arguments, const std::string& prefix = "") {
  // The prefix goes in unquoted because it has to act as shell syntax; a caller that puts a path
  // into it quotes that path itself. The binary and the arguments are quoted here, so spaces,
  // quotes and semicolons in them reach the host unchanged.
  std::string command = prefix + " " + shellQuoted(GRIMWARDEN_HOST_BINARY);
  for (const std::string& argument : arguments) command += " " + shellQuoted(argument);
  // The pipe carries standard output alone, so standard error is joined to it. The redirection
  // belongs to the last command: after a "cd ... &&" prefix it covers the host and not the cd.
  command += " 2>&1";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  // Without a pipe the default result goes back: status -1 and no output.
  if (!pipe)
    return run;
  char buffer[4096];
  // Reads until the end of the stream before the process is closed. A host with a long log would
  // otherwise block on a full pipe, or be stopped by writing to a closed one. Appending by length
  // keeps zero bytes and does not need the buffer to be terminated.
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.output.append(buffer, read);
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not an exit code, so it has to be unpacked. A host killed by a
  // signal gives -1, or 128 plus the signal number when the shell stays its parent and reports the
  // death itself; neither matches a status the tests expect.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Joins the two texts without adding a separator, so the name may also hold subfolders, as in
// "data/snapshots". Nothing is created here.
std::string writable(const std::string& name) {
  return testing_support::writableDir() + name;
}

// Writes a file below the test's writable folder, making its parent folders first, so that a
// property file can be in place before the host has ever run there. A failed write is reported
// without stopping the test, since fatal assertions need a void function; the path is returned
// either way.
std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = writable(name);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
  return path;
}

// The usual arguments of a run on the built package with this test's own writable folder.
std::vector<std::string> runArguments(std::vector<std::string> more) {
  // Sets the package and the writable folder itself and appends the caller's options after them.
  // An option given twice is refused with status 2 (the OptionTwice case), so a test that needs
  // another writable folder builds its whole list by hand.
  std::vector<std::string> arguments = {"--package", testing_support::packageDir(), "--writable",
                                        writable("data")};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// A plain, case-sensitive search that accepts a match anywhere, even inside a longer line or
// number; checks that need an exact end put a newline into the part.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The value of a save-dictionary key in the save file a run left in its writable folder;
// "<none>" when the key has no row.
std::string savedValue(const std::string& writableFolder, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2((writableFolder + "/Grimwarden.db").c_str(), &db, SQLITE_OPEN_READONLY,
                      nullptr) == SQLITE_OK) {
    const auto answer = testing_support::queryFirstText(
        db, "SELECT value FROM NavicatDictionary WHERE key = ?", {key});
    // The default is replaced only when a row came back, which keeps "no such key" apart from an
    // empty text.
    if (answer.hasRow)
      value = answer.text;
  }
  // Runs after a failed open too: SQLite usually hands out a handle even then, and it has to be
  // closed. Closing a null handle does nothing.
  sqlite3_close(db);
  return value;
}

// Bad command lines: nothing runs, the status is 2 and the message names the problem.
struct BadStartCase {
  // Becomes the last part of the test's name through the lambda at the instantiation. GoogleTest
  // wants these names unique and made of letters and digits, so no spaces or dashes.
  const char* name;
  // The whole command line after the binary. No package or writable folder is added, which leaves
  // each case with just the mistake it is about.
  std::vector<std::string> arguments;
  // A part of the expected message, not all of it; text around it may change without breaking the
  // case.
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as the raw bytes of its fields.
void PrintTo(const BadStartCase& badCase, std::ostream* out) {
  *out << badCase.name;
}

// Adds nothing to the base; TEST_P needs a class of its own to tie the test body to its table of
// cases.
class HostBadStartTest : public ::testing::TestWithParam<BadStartCase> {};

// Checks three things per case: the status, the message and that no "host call" line was logged.
// The game logs such lines as early as its launch (see CleanRunReachesTheLogoScene), so their
// absence shows that the options were judged before the game was started.
TEST_P(HostBadStartTest, StopsBeforeTheLaunch) {
  const HostRun run = runHost(GetParam().arguments);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(contains(run.output, GetParam().message)) << run.output;
  EXPECT_FALSE(contains(run.output, "host call")) << run.output;
}

// Both spellings of a value occur, "--frames ten" and "--frames=-1"; "--writable=" is how an empty
// value is given. The last two cases separate kinds of read failure: "/" is a folder, while
// /proc/self/mem can be opened but fails at the first read, since nothing is mapped at address 0.
// That last case needs Linux's /proc.
INSTANTIATE_TEST_SUITE_P(
    Options, HostBadStartTest,
    ::testing::Values(
        BadStartCase{"UnknownOption", {"--fast"}, "unknown option --fast"},
        BadStartCase{"StrayArgument", {"120"}, "unexpected argument \"120\""},
        BadStartCase{"FramesWithoutValue", {"--frames"}, "--frames needs a value"},
        BadStartCase{"FramesNotANumber", {"--frames", "ten"}, "--frames needs a whole number"},
        BadStartCase{"FramesNegative", {"--frames=-1"}, "--frames needs a whole number"},
        BadStartCase{"FramesTooMany", {"--frames", "216001"}, "--frames needs a whole number"},
        BadStartCase{"OptionTwice", {"--frames", "1", "--frames", "2"}, "given twice"},
        BadStartCase{"EmptyWritable", {"--writable="}, "--writable needs a value"},
        BadStartCase{"BadClock", {"--clock", "yesterday"}, "--clock \"yesterday\""},
        BadStartCase{"BadSeed", {"--seed", "-5"}, "--seed needs a whole number"},
        BadStartCase{"BadLogLevel",
                     {"--log-level", "debug"},
                     "--log-level needs note, warning or error, not \"debug\""},
        BadStartCase{"MissingPackage", {"--package", "/nonexistent/package"}, "no package at"},
        BadStartCase{"MissingScript", {"--script", "/nonexistent/run.txt"}, "cannot read"},
        BadStartCase{"ScriptIsAFolder", {"--script", "/"}, "cannot read the script /: is a folder"},
        BadStartCase{"ScriptReadFails",
                     {"--script", "/proc/self/mem"},
                     "cannot read the script /proc/self/mem: Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// Malformed scripts: the status is 2 and the message gives the line.
struct BadScriptCase {
  // Shown in the test's name, under the same limits as the names of the bad command lines.
  const char* name;
  // The script exactly as written to disk, newlines included. Where a hex escape would be followed
  // by a digit or a letter from a to f, the literal is split in two: "\xBF" "1 background" keeps
  // the 1 out of the escape.
  const char* text;
  // Starts with the line number, because the test puts the script's path and a colon in front.
  // Lines and columns count from 1: in "2 back\x01" the six characters before the control byte put
  // it at column 7.
  const char* message;
};

// Shows the case by name in a failure, which also keeps control bytes and broken UTF-8 of the
// script out of the test's output.
void PrintTo(const BadScriptCase& badCase, std::ostream* out) {
  *out << badCase.name;
}

// Ties the test body below to the table of scripts; it has no state of its own.
class HostBadScriptTest : public ::testing::TestWithParam<BadScriptCase> {};

TEST_P(HostBadScriptTest, IsRefusedWithItsLine) {
  const std::string script = writeFile("run.txt", GetParam().text);
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(contains(run.output, script + ":" + GetParam().message)) << run.output;
  EXPECT_FALSE(contains(run.output, "host call")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HostBadScriptTest,
    ::testing::Values(
        BadScriptCase{"UnknownCommand", "1 background\n2 jump\n", "2: unknown command \"jump\""},
        BadScriptCase{"FrameNotANumber", "soon background\n", "1: \"soon\" is not a frame"},
        BadScriptCase{"NegativeFrame", "-3 background\n", "1: \"-3\" is not a frame"},
        BadScriptCase{"NoCommand", "# start\n\n12\n", "3: a command must follow the frame"},
        BadScriptCase{"ExtraArgument", "5 foreground now\n", "1: foreground takes 0 argument"},
        BadScriptCase{"TapOffTheNumbers", "4 tap 10 ten\n", "1: tap takes decimal numbers"},
        BadScriptCase{"SkillPointsOffTheNumbers", "4 sp lots\n", "1: sp takes decimal numbers"},
        BadScriptCase{"SkillPointsWithoutAmount", "4 sp\n", "1: sp takes 1 argument"},
        BadScriptCase{"TapAtInfinity", "4 tap inf 10\n", "1: tap takes decimal numbers"},
        BadScriptCase{"TapAtNotANumber", "4 tap 10 nan\n", "1: tap takes decimal numbers"},
        BadScriptCase{"TapInHexadecimal", "4 tap 0x10 10\n", "1: tap takes decimal numbers"},
        BadScriptCase{"TapWithAnExponent", "4 tap 1e2 10\n", "1: tap takes decimal numbers"},
        BadScriptCase{"TapWithAPlusSign", "4 tap +5 10\n", "1: tap takes decimal numbers"},
        BadScriptCase{"TapWithABarePoint", "4 tap 5. .5\n", "1: tap takes decimal numbers"},
        BadScriptCase{"ByteOrderMark",
                      "\xEF\xBB\xBF"
                      "1 background\n",
                      "1: the line holds a byte-order mark"},
        BadScriptCase{"ControlByte", "1 background\n2 back\x01\n",
                      "2: the line holds the byte 0x01 at column 7, which is not text"},
        BadScriptCase{"BinaryInAComment", "# \xFF\xFE\n", "1: the line holds the byte 0xFF"},
        BadScriptCase{"CutUtf8", "1 native sendLocalCountry \xC3\n",
                      "1: the line holds the byte 0xC3 at column 27"},
        BadScriptCase{"NativeWithoutAName", "4 native\n", "1: native takes at least 1 argument"},
        BadScriptCase{"UnclosedQuote", "4 native receiveReward \"1,5\n",
                      "1: a quoted field needs its closing quote"},
        BadScriptCase{"TextAfterAQuote", "4 native receiveReward \"1,5\"x\n",
                      "1: a quoted field needs its closing quote"},
        BadScriptCase{"UnknownEscape", "4 native receiveReward \"1\\n\"\n",
                      "1: a quoted field needs its closing quote"},
        BadScriptCase{"UnknownRequest", "4 request dance\n", "1: request takes pay SDK_ID"},
        BadScriptCase{"AmmoWithAnArgument", "4 request ammo 3\n",
                      "1: request ammo takes 0 argument(s)"},
        BadScriptCase{"CdkeyWithoutACode", "4 request cdkey\n",
                      "1: request cdkey takes 1 argument(s)"},
        BadScriptCase{"CdkeyTooLong", "4 request cdkey GW2026GW2026GW\n",
                      "1: request cdkey takes a code of 1 to 13 characters"},
        BadScriptCase{"DownloadWithAnArgument", "4 request download 2\n",
                      "1: request download takes 0 argument(s)"},
        BadScriptCase{"NewsWithText", "4 request news 11 twelve\n",
                      "1: request news takes whole numbers"},
        BadScriptCase{"PayWithoutAPayType", "4 request pay 3\n",
                      "1: request pay takes 2 argument(s)"},
        BadScriptCase{"PayWithText", "4 request pay 3 five\n",
                      "1: request pay takes whole numbers"},
        BadScriptCase{"ScreenNotInTheGallery", "1 screen MainLayer\n",
                      "1: screen takes one of TopCell, MarketCell, LoadingNetDialog, TipsPoint, "
                      "ItemDetails, TestLayer, WinDialog, SettlementFailDialog, DrawDialog, "},
        BadScriptCase{"ScreenAsAPath", "1 screen ../ui/ccb/TopCell.ccbi\n",
                      "1: screen takes one of"},
        BadScriptCase{"ScreenWithoutName", "1 screen\n", "1: screen takes 1 argument(s)"},
        BadScriptCase{"StageAsSql", "1 stage \"11 OR 1=1\"\n", "1: stage takes a stage id"},
        BadScriptCase{"StageAsAPath", "1 stage ../map/map_11.tmx\n", "1: stage takes a stage id"},
        BadScriptCase{"StageNegative", "1 stage -11\n", "1: stage takes a stage id"},
        BadScriptCase{"StageTooLong", "1 stage 1234567890\n", "1: stage takes a stage id"},
        BadScriptCase{"SectionAsSql", "1 section \"10; DROP\"\n", "1: section takes a section id"},
        BadScriptCase{"SectionWithoutId", "1 section\n", "1: section takes 1 argument(s)"},
        BadScriptCase{"HashWithAFrame", "1 hash 150\n", "1: hash takes 0 argument(s)"},
        BadScriptCase{"HoldWithoutFrames", "1 hold 230 165\n", "1: hold takes 3 argument(s)"},
        BadScriptCase{"HoldForNoFrames", "1 hold 230 165 0\n", "1: hold takes X Y FRAMES"},
        BadScriptCase{"HoldForPartOfAFrame", "1 hold 230 165 2.5\n", "1: hold takes X Y FRAMES"},
        BadScriptCase{"HoldPastTheMostFrames", "1 hold 230 165 999999999\n",
                      "1: hold takes X Y FRAMES"},
        BadScriptCase{"HoldOffTheNumbers", "1 hold left 165 10\n", "1: hold takes X Y FRAMES"},
        BadScriptCase{"TouchNumberNegative", "1 down -1 10 10\n", "1: down takes ID X Y"},
        BadScriptCase{"TouchNumberTen", "1 down 10 10 10\n", "1: down takes ID X Y"},
        BadScriptCase{"TouchNumberAsText", "1 up one\n", "1: up takes ID"},
        BadScriptCase{"MoveOffTheNumbers", "1 move 1 left 10\n", "1: move takes ID X Y"},
        BadScriptCase{"CancelWithAPoint", "1 cancel 1 10 10\n", "1: cancel takes 1 argument(s)"},
        BadScriptCase{"DragWithoutFrames", "1 drag 1 0 0 10 10\n", "1: drag takes 6 argument(s)"},
        BadScriptCase{"DragForNoFrames", "1 drag 1 0 0 10 10 0\n",
                      "1: drag takes ID X1 Y1 X2 Y2 FRAMES"},
        BadScriptCase{"DragForPartOfAFrame", "1 drag 1 0 0 10 10 2.5\n",
                      "1: drag takes ID X1 Y1 X2 Y2 FRAMES"},
        BadScriptCase{"DragToAnExponent", "1 drag 1 0 0 1e3 10 5\n",
                      "1: drag takes ID X1 Y1 X2 Y2 FRAMES"},
        BadScriptCase{"TouchDownTwice", "1 down 1 5 5\n2 down 1 6 6\n",
                      "2: at frame 2 touch 1 is already down"},
        BadScriptCase{"DragOfATouchDown", "1 down 1 5 5\n2 drag 1 0 0 9 9 4\n",
                      "2: at frame 2 touch 1 is already down"},
        BadScriptCase{"LiftOfATouchNeverDown", "1 down 1 5 5\n3 up 2\n",
                      "2: at frame 3 touch 2 is not down"},
        BadScriptCase{"MoveAfterTheLift", "1 down 1 5 5\n2 up 1\n3 move 1 6 6\n",
                      "3: at frame 3 touch 1 is not down"},
        BadScriptCase{"LiftAfterTheCancel", "1 down 3 5 5\n2 cancel 3\n3 up 3\n",
                      "3: at frame 3 touch 3 is not down"},
        BadScriptCase{"LiftBeforeTheDownByFrame", "9 down 1 5 5\n4 up 1\n",
                      "2: at frame 4 touch 1 is not down"},
        BadScriptCase{"TapWhileTheFirstFingerIsDown", "1 down 0 5 5\n2 tap 5 5\n3 up 0\n",
                      "2: at frame 2 a tap comes while touch 0, the finger taps use, is down"},
        BadScriptCase{"MoveDuringADrag", "1 drag 1 0 0 100 0 10\n5 move 1 3 3\n",
                      "2: at frame 5 touch 1 is dragged until frame 11"},
        BadScriptCase{"PressWithoutAName", "1 press\n", "1: press takes 1 argument(s)"},
        BadScriptCase{"DropAsText", "1 drop coins\n", "1: drop takes a drop id"},
        BadScriptCase{"DropNegative", "1 drop -1\n", "1: drop takes a drop id"},
        BadScriptCase{"DropWithoutId", "1 drop\n", "1: drop takes 1 argument(s)"},
        BadScriptCase{"VolleyAsText", "1 volley fan\n", "1: volley takes a volley id"},
        BadScriptCase{"VolleyWithoutId", "1 volley\n", "1: volley takes 1 argument(s)"},
        BadScriptCase{"EquipWithoutBullets", "1 equip 2 110\n", "1: equip takes 3 argument(s)"},
        BadScriptCase{"EquipAGunByName", "1 equip 2 rifle 180\n",
                      "1: equip takes a gun slot, a gun id and a number of bullets"},
        BadScriptCase{"ReleaseWithoutAName", "1 release\n", "1: release takes 1 argument(s)"},
        BadScriptCase{"StrikeAsText", "1 strike hard\n",
                      "1: strike takes a damage, a whole number such as 40"},
        BadScriptCase{"StrikeNegative", "1 strike -5\n",
                      "1: strike takes a damage, a whole number such as 40"},
        BadScriptCase{"StrikeWithoutDamage", "1 strike\n", "1: strike takes 1 argument(s)"},
        BadScriptCase{"ShootWithoutASpeed", "1 shoot 1 45\n", "1: shoot takes at least 3"},
        BadScriptCase{"ShootAKindAsText", "1 shoot pistol 45 10\n", "1: shoot takes ID ANGLE"},
        BadScriptCase{"ShootAtATextAngle", "1 shoot 1 up 10\n", "1: shoot takes ID ANGLE"},
        BadScriptCase{"ShootAtAnExponent", "1 shoot 1 45 1e9\n", "1: shoot takes ID ANGLE"},
        BadScriptCase{"ShootBySomeoneElse", "1 shoot 1 45 10 boss\n", "1: shoot takes ID ANGLE"},
        BadScriptCase{"ShootTooMuch", "1 shoot 1 45 10 enemy 2\n", "1: shoot takes ID ANGLE"},
        BadScriptCase{"StickOfNoMode", "1 stick floating\n", "1: stick takes follow or fixed"}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks for the help alone, with no package or writable folder, and expects status 0, unlike the
// status 2 of a mistaken command line.
TEST(HostTest, HelpDocumentsEveryOptionAndCommand) {
  const HostRun run = runHost({"--help"});
  EXPECT_EQ(run.status, 0);
  // The parts are searched literally in the whole help text. Rewording a usage line, such as "hold
  // X Y FRAMES", fails here and needs the same change in this list.
  for (const char* part :
       {"--frames",    "--package",   "--writable",      "--script",   "--clock",
        "--seed",      "--log-level", "--help",          "background", "foreground",
        "native NAME", "request pay", "screen NAME",     "stage ID",   "section ID",
        "drop ID",     "battle hash", "hold X Y FRAMES", "press NAME", "Exit status"}) {
    EXPECT_TRUE(contains(run.output, part)) << part;
  }
  // These are the forms with a fixed word after the command; the list above holds just the general
  // "press NAME".
  for (const char* part :
       {"press knife", "press grenade", "release grenade", "press skill", "sp N"})
    EXPECT_TRUE(contains(run.output, part)) << part;
  // The forms with several or optional arguments are matched whole, which pins the order of the
  // arguments as well as the name.
  EXPECT_TRUE(contains(run.output, "shoot ID ANGLE SPEED [enemy]"));
  EXPECT_TRUE(contains(run.output, "strike DAMAGE"));
  EXPECT_TRUE(contains(run.output, "request cdkey CODE"));
  EXPECT_TRUE(contains(run.output, "type TEXT"));
  EXPECT_TRUE(contains(run.output, "volley ID"));
  EXPECT_TRUE(contains(run.output, "stick follow|fixed"));
  // The touch steps share the argument ID, the number that links a down or a drag with its later
  // move, up or cancel.
  for (const char* part :
       {"down ID X Y", "move ID X Y", "up ID", "cancel ID", "drag ID X1 Y1 X2 Y2 FRAMES"})
    EXPECT_TRUE(contains(run.output, part)) << part;
}

// --log-level hides the game's lines below the level, never the host's own.
TEST(HostTest, TheLogLevelFiltersTheGamesLinesOnly) {
  // A short run logs notes (the bridge's calls) and a warning (the properties file's missing
  // "encKey").
  struct Case {
    // The value given to --log-level; it also labels a failed check.
    const char* level;
    // Whether the bridge's "host call" lines, logged as notes, are expected at this level.
    bool notesShown;
    // Whether lines marked "B:Warning:" are expected at this level.
    bool warningsShown;
  };
  // The levels form a ladder: "note" lets both kinds through, "warning" drops the notes, "error"
  // drops both. Together the three runs show that each kind is present and that its level is what
  // hides it.
  for (const Case& c :
       {Case{"note", true, true}, Case{"warning", false, true}, Case{"error", false, false}}) {
    // Three frames are enough, as the lines looked for come from the launch and the first frames.
    const HostRun run = runHost(runArguments({"--frames", "3", "--log-level", c.level}));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(contains(run.output, "engine: host call:"), c.notesShown) << c.level << run.output;
    EXPECT_EQ(contains(run.output, "B:Warning:"), c.warningsShown) << c.level << run.output;
    // Expected at each of the three levels, so a test may quieten the game and still read the
    // host's scene and end lines.
    EXPECT_TRUE(contains(run.output, "[frame 0] host: scene LogoLayer")) << c.level;
    EXPECT_TRUE(contains(run.output, "host: ran 3 frames")) << c.level;
  }
}

// The shortest ordinary run: three frames, numbered 0 to 2, with the last line carrying the number
// of the last frame and the count of frames.
TEST(HostTest, CleanRunReachesTheLogoScene) {
  const HostRun run = runHost(runArguments({"--frames", "3"}));
  EXPECT_EQ(run.status, 0) << run.output;
  // Lines logged before the first frame carry "[launch]" where later ones carry a frame number.
  // The position is kept, not just the presence, to compare it with the logo's.
  const std::size_t country = run.output.find(
      "[launch] engine: host call: "
      "com/varnok/service/JniService.getLocalCountry()V");
  const std::size_t logo = run.output.find("[frame 0] host: scene LogoLayer");
  // Both positions are checked before they are compared. A missing text gives npos, the largest
  // value, so with the logo line absent the comparison alone would still hold.
  EXPECT_NE(country, std::string::npos) << run.output;
  EXPECT_NE(logo, std::string::npos) << run.output;
  EXPECT_LT(country, logo);
  EXPECT_TRUE(contains(run.output, "logo: the logo scene is shown")) << run.output;
  EXPECT_TRUE(contains(run.output, "[frame 2] host: ran 3 frames; running scene: LogoLayer"))
      << run.output;
}

// Leaves out --package, so the host has to find its default. The writable folder is still given,
// which keeps the run away from the data folder of whoever runs the tests.
TEST(HostTest, DefaultPackageIsTheBuiltOne) {
  const HostRun run = runHost({"--writable", writable("data"), "--frames", "1"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "host: scene LogoLayer")) << run.output;
}

// Leaves out --writable and points XDG_DATA_HOME at a folder of the test. The assignment in front
// of the command holds for that one process; the host then makes its own folder "grimwarden"
// inside.
TEST(HostTest, DefaultWritableFolderIsTheUsersDataFolder) {
  const std::string dataHome = writable("xdg");
  const HostRun run = runHost({"--frames", "1"}, "XDG_DATA_HOME=" + shellQuoted(dataHome));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_directory(dataHome + "/grimwarden"));
}

// Puts a property file into a nested writable folder and uses one setting as a marker: with
// open_language=0 found there, the game does not ask the Java side for the language. The country
// request is still expected, which shows that bridge calls were logged at all and that the missing
// one means something.
TEST(HostTest, WritableFolderIsMadeAndItsPropertiesComeFirst) {
  writeFile("new/deeper/Resources/property.properties", "open_language=0\n");
  const HostRun run = runHost({"--package", testing_support::packageDir(), "--writable",
                               writable("new/deeper"), "--frames", "1"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(contains(run.output, "getLocalLanguage")) << run.output;
  EXPECT_TRUE(contains(run.output, "getLocalCountry")) << run.output;
}

// The shell changes into "work" first, so "data" has to mean work/data. The marker setting lies
// there alone; had the host resolved the path against another folder, it would not have found it
// and getLocalLanguage would be in the log.
TEST(HostTest, RelativeWritableFolderIsTakenFromTheWorkingFolder) {
  writeFile("work/data/Resources/property.properties", "open_language=0\n");
  const HostRun run =
      runHost({"--package", testing_support::packageDir(), "--writable", "data", "--frames", "1"},
              "cd " + shellQuoted(writable("work")) + " &&");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(contains(run.output, "getLocalLanguage")) << run.output;
  EXPECT_TRUE(contains(run.output, "getLocalCountry")) << run.output;
}

TEST(HostTest, ScriptEventsRunBeforeTheirFramesInFrameOrder) {
  // The later frame stands first, and the text mixes CRLF and LF line ends, empty lines, a
  // comment, leading spaces and a tab as separator, all of which the reader has to accept.
  const std::string script =
      writeFile("run.txt", "# app leaves and comes back\r\n4 foreground\r\n\r\n  2\tbackground\n");
  // Without --frames the script sets the length: its last event is at frame 4, and frames 0 to 4
  // make 5.
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  const std::size_t background = run.output.find("[frame 2] host: background");
  const std::size_t foreground = run.output.find("[frame 4] host: foreground");
  EXPECT_NE(background, std::string::npos) << run.output;
  EXPECT_NE(foreground, std::string::npos) << run.output;
  // The background step was written last but has the smaller frame, so its line has to come first.
  EXPECT_LT(background, foreground);
  EXPECT_TRUE(contains(run.output, "ran 5 frames")) << run.output;
}

// The game dates its save from the fixed clock, given in either form, moved on by the frames:
// the first day played and the minutes played that day, which the app adds when it goes to
// the background two minutes of frames later. A seed given beside the clock is taken too.
TEST(HostTest, AFixedClockIsTheClockTheGameDatesItsSaveBy) {
  struct Case {
    // Either a date and time or seconds since 1970; 1514764800 is midnight of 1 January 2018 in
    // UTC.
    const char* clock;
    // The day as the save writes it, YYYYMMDD, which is also the start of the key for the minutes
    // played.
    const char* date;
  };
  const Case cases[] = {{"2024-03-05 10:00:00", "20240305"}, {"1514764800", "20180101"}};
  // The single event decides the length of the run: frames 0 to 7300 are played, and the step to
  // the background at the end makes the game book the minutes.
  const std::string script = writeFile("run.txt", "7300 background\n");
  for (const Case& c : cases) {
    // Each clock gets its own folder. On a shared one the second run would find the first run's
    // save and its first day, and the date check would look at the wrong run.
    const std::string folder = writable(std::string("clock-") + c.date);
    // The time zone is fixed for the process because the game's day may be a local one: five hours
    // west of UTC the second clock would still read 31 December 2017.
    const HostRun run = runHost({"--package", testing_support::packageDir(), "--writable", folder,
                                 "--clock", c.clock, "--seed", "7", "--script", script},
                                "TZ=UTC0");
    // Fatal, because without a finished run there is no save worth reading.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(savedValue(folder, "firstGameDate"), c.date) << c.clock;
    // The key is made of the day and a suffix, for example "20240305_gameTime".
    const std::string minutes = savedValue(folder, std::string(c.date) + "_gameTime");
    EXPECT_GE(std::atoi(minutes.c_str()), 1) << c.clock << ": " << minutes;
  }
}

TEST(HostTest, TapsTakeDecimalNumbersAndTextMayBeUtf8) {
  // A whole accented letter in a comment is accepted, where the CutUtf8 case refuses its first
  // byte alone. The numbers cover a fraction, a negative value and a leading "0.", the forms
  // allowed beside whole numbers.
  const std::string script = writeFile("run.txt", "# caf\xC3\xA9\n1 tap 12.5 -3\n2 tap 0.25 400\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  // The log repeats the coordinates as the script gave them, without added zeros or rounding.
  EXPECT_TRUE(contains(run.output, "[frame 1] host: tap 12.5 -3")) << run.output;
  EXPECT_TRUE(contains(run.output, "[frame 2] host: tap 0.25 400")) << run.output;
}

// A gallery screen lies on the running scene until the next one or "none" takes it away.
TEST(HostTest, TheGalleryOpensOneScreenAtATimeOverTheRunningScene) {
  // Each script is paired with the end of the run's last line, which lists the running scene and
  // what lies on it. The fourth text ends in a newline to say that nothing else follows
  // "LogoLayer"; without it the line of an open gallery would match too. After ItemDetails an
  // unnamed layer is still listed, while MarketCell leaves nothing.
  const struct {
    const char* script;
    const char* scene;
  } cases[] = {
      {"1 screen TopCell\n", "running scene: LogoLayer, Gallery"},
      {"1 screen TopCell\n2 screen TipsPoint\n", "running scene: LogoLayer, Gallery"},
      {"1 screen ItemDetails\n2 screen none\n", "running scene: LogoLayer, (unnamed)"},
      {"1 screen MarketCell\n2 screen none\n", "running scene: LogoLayer\n"},
  };
  for (const auto& c : cases) {
    // Adds the script to the message of a failure inside this round; all the rounds write the same
    // file name.
    SCOPED_TRACE(c.script);
    const std::string script = writeFile("gallery.txt", c.script);
    // Four frames reach past the last step at frame 2, so the end line shows the state after it
    // has taken effect.
    const HostRun run = runHost(runArguments({"--script", script, "--frames", "4"}));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(contains(run.output, c.scene)) << run.output;
    EXPECT_FALSE(contains(run.output, "could not be opened")) << run.output;
  }
}

// Here --frames is shorter than the script. Ten frames are 0 to 9, so the step at 30 cannot play;
// this is told in the log and is no error, hence status 0.
TEST(HostTest, EventsPastTheLastFrameAreReported) {
  const std::string script = writeFile("run.txt", "1 background\n30 foreground\n");
  const HostRun run = runHost(runArguments({"--script", script, "--frames", "10"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "[frame 1] host: background")) << run.output;
  EXPECT_FALSE(contains(run.output, "host: foreground")) << run.output;
  EXPECT_TRUE(contains(run.output, "events from frame 30 on were not played")) << run.output;
}

// A held touch is lifted FRAMES frames after it went down: a script that ends with one runs
// until the frame that lifts it.
TEST(HostTest, AScriptEndingInAHoldRunsUntilTheTouchIsLifted) {
  // The hold sends its touch down at frame 10 and lifts it at 10 + 50 = 60; playing frames 0 to 60
  // makes the 61 expected below. Counting the script's last line alone would give 11.
  const std::string script = writeFile("run.txt", "1 background\n10 hold 100 100 50\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "[frame 10] host: hold 100 100 50")) << run.output;
  EXPECT_TRUE(contains(run.output, "host: ran 61 frames")) << run.output;
}

// Whether every part occurs in the text, each after the one before.
bool inOrder(const std::string& text, const std::vector<std::string>& parts) {
  // Moves to where each part was found and searches on from there, so other lines may stand
  // between the parts. The first part that is missing ends the search with false; an empty list
  // gives true.
  std::size_t from = 0;
  for (const std::string& part : parts) {
    from = text.find(part, from);
    if (from == std::string::npos)
      return false;
  }
  return true;
}

// Touch steps in any frame order are played in frame order; a touch goes down again after its
// lift or cancel, another touch may be down meanwhile, and a drag left down keeps the run going
// until it reaches its end point. The lift of a drag's touch while it moves ends the drag.
TEST(HostTest, TouchStepsPlayInFrameOrderAndARunLastsUntilTheLastDragEnds) {
  // The lift of frame 6 stands first to show the sorting; the two cancels of frame 9 keep the
  // order of the file. The first drag would last until 10 + 30 = 40 but is lifted at 12, which
  // frees touch 4 for the drag of frame 14. That one ends at 14 + 31 = 45, so 46 frames are
  // played.
  const std::string script = writeFile(
      "touches.txt",
      "6 up 1\n2 down 1 10 10\n3 down 2 700 100\n4 move 1 20.5 -4\n8 down 1 30 30\n"
      "9 cancel 1\n9 cancel 2\n10 drag 4 0 0 100 0 30\n12 up 4\n14 drag 4 0 0 50 50 31\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(run.output, {"[frame 2] host: down 1 10 10", "[frame 3] host: down 2 700 100",
                                   "[frame 4] host: move 1 20.5 -4", "[frame 6] host: up 1",
                                   "[frame 8] host: down 1 30 30", "[frame 9] host: cancel 1",
                                   "[frame 9] host: cancel 2",
                                   "[frame 10] host: drag 4 0 0 100 0 30", "[frame 12] host: up 4",
                                   "[frame 14] host: drag 4 0 0 50 50 31", "host: ran 46 frames"}))
      << run.output;
  // Each step has to find its touch in the state the reader worked out beforehand; a skipped step
  // would mean that the play and that check disagree.
  EXPECT_FALSE(contains(run.output, "the step is skipped")) << run.output;
}

// Tells whether start-up made all three of the game's database files. A folder of the same name
// does not count, and the contents are not looked at.
bool holdsTheDataBases(const std::string& folder) {
  for (const char* file : {"Grimwarden.db", "Grimwarden_info.db", "RankList.db"}) {
    if (!std::filesystem::is_regular_file(folder + "/" + file))
      return false;
  }
  return true;
}

// Needs a folder without a save, since that is what makes this a first run, and enough frames for
// the logo to pass and the battle to begin. The log lines fix the order: databases opened, save
// version settled, then the tutorial.
TEST(HostStartUpTest, FirstRunGoesFromTheLogoToTheTutorialBattle) {
  const HostRun run = runHost(runArguments({"--frames", "200"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(run.output, {"logo: the logo scene is shown", "logo: the databases are open",
                                   "logo: the save file is at version 1",
                                   "logo: first run: the tutorial battle of stage 0-0-0 starts",
                                   "battle: started"}))
      << run.output;
  EXPECT_TRUE(holdsTheDataBases(writable("data"))) << run.output;
}

TEST(HostStartUpTest, ReachesTheStartScreenWhenNoTutorialIsDue) {
  // Placed in the writable folder, whose properties come first. debug_closeGuide=1 turns the
  // tutorial off, which would otherwise follow the logo on a new save.
  writeFile("data/Resources/property.properties",
            "logos=ui/logo/logo_CH.png,0.5\ndebug_closeGuide=1\n");
  // The run ends on the start screen: nothing in it taps, and the last line has to name
  // FirstBgLayer as the running scene.
  const HostRun run = runHost(runArguments({"--frames", "90"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(
      inOrder(run.output, {"host: scene LogoLayer", "logo: the databases are open",
                           "logo: the start screen follows", "start: the start screen is shown",
                           "host: scene FirstBgLayer", "running scene: FirstBgLayer"}))
      << run.output;
  // The same three files are expected on this path, so they do not depend on the tutorial being
  // played.
  EXPECT_TRUE(holdsTheDataBases(writable("data"))) << run.output;
}

// The log shows every start, stop and end of a sound: the start screen's track and opening
// effect, the effect's end a second later, and the track stopped in the background and
// started again in the foreground.
TEST(HostStartUpTest, TheLogShowsSoundsStartingAndStopping) {
  // Skips the tutorial so that the run stays on the start screen, whose track and effect are the
  // sounds under test.
  writeFile("data/Resources/property.properties", "debug_closeGuide=1\n");
  // The pause lasts ten frames and starts well after the short effect has ended, which leaves the
  // track as the sound to stop.
  const std::string script = writeFile("run.txt", "200 background\n210 foreground\n");
  const HostRun run = runHost(runArguments({"--script", script, "--frames", "220"}));
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string track = "soundeffect/bj_youxijiemian.ogg";
  // The numbers show how sounds are counted: the track gets 1, the effect 2, and the track started
  // again gets 3 rather than its old number. Lines from the start-up are matched from the closing
  // bracket, leaving their frame open, while those of the script's two steps carry frames 200 and
  // 210.
  EXPECT_TRUE(inOrder(
      run.output,
      {"] host: sound start " + track + " (id 1, volume 1, loop)",
       "] host: sound start soundeffect/zy_app.ogg (id 2, volume 1)", "host: scene FirstBgLayer",
       "] host: sound end soundeffect/zy_app.ogg (id 2, volume 1)", "[frame 200] host: background",
       "[frame 200] host: sound stop " + track + " (id 1, volume 1, loop)",
       "[frame 210] host: foreground",
       "[frame 210] host: sound start " + track + " (id 3, volume 1, loop)"}))
      << run.output;
}

// A save file that cannot be opened stops start-up on its failure screen; the run still plays
// its frames and then ends with status 1.
TEST(HostStartUpTest, AStartUpThatStopsEndsTheRunWithStatusOne) {
  struct Case {
    // Used in the folder's name and in failure messages. The spaces in it also take a quoted path
    // through the shell.
    const char* name;
    // Puts the damage at the given path before the host's first run in that folder.
    std::function<void(const std::string& saveFile)> damage;
  };
  // Two different failures: a folder where the file should be cannot be opened as a file, while a
  // text of more than 4096 bytes opens but lacks SQLite's header.
  const Case cases[] = {
      {"a folder",
       [](const std::string& saveFile) { std::filesystem::create_directories(saveFile); }},
      {"not a database",
       [](const std::string& saveFile) {
         // The host has not run here yet, so the folder for the save has to be made first.
         std::filesystem::create_directories(std::filesystem::path(saveFile).parent_path());
         ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
             std::string(4096, 'x') + "not a database", saveFile));
       }},
  };
  for (const Case& c : cases) {
    // Each kind of damage gets a fresh folder, so neither run sees what the other left.
    const std::string folder = writable(std::string("damaged-") + c.name);
    c.damage(folder + "/Grimwarden.db");
    const HostRun run = runHost(
        {"--package", testing_support::packageDir(), "--writable", folder, "--frames", "200"});
    // Status 1 tells a start-up that stopped from the status 2 of a refused option or step.
    EXPECT_EQ(run.status, 1) << c.name << ": " << run.output;
    // The first two parts are the notice and the file it names; the last three are the end of the
    // run. Frame 199 in the end line shows that all 200 frames were played on the failure screen,
    // still over the logo scene.
    EXPECT_TRUE(inOrder(run.output, {"start-up stopped", "Grimwarden.db",
                                     "[frame 199] host: ran 200 frames; running scene: LogoLayer",
                                     "host: start-up stopped (", "); exit status 1"}))
        << c.name << ": " << run.output;
    // The two lines of a good start must be missing: the game may not go on to a battle without
    // its save.
    EXPECT_FALSE(contains(run.output, "logo: the databases are open")) << c.name;
    EXPECT_FALSE(contains(run.output, "battle: started")) << c.name;
  }
}

// The end of a run closes the save file as the app's end does, so the next run finds it closed
// cleanly and checks it quickly.
TEST(HostStartUpTest, TheEndOfARunClosesTheSaveFileCleanly) {
  // Runs long enough to have the databases open at its end; otherwise there would be nothing to
  // close.
  const HostRun run = runHost(runArguments({"--frames", "200"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "logo: the databases are open")) << run.output;
  // Looked at before the next check, so that the missing ".open" file cannot simply mean that no
  // save was made.
  EXPECT_TRUE(std::filesystem::exists(writable("data/Grimwarden.db")));
  // No file of the save's name with ".open" added may be left after an orderly end.
  EXPECT_FALSE(std::filesystem::exists(writable("data/Grimwarden.db.open")));
}

TEST(HostStartUpTest, TheScriptDeliversNativesOfTheJavaSide) {
  // Two good calls, then one whose argument has the wrong type and one of an unknown name.
  const std::string script =
      writeFile("run.txt",
                "1 native sendLocalCountry en_US\n2 native sendLocalLanguage 2\n"
                "3 native sendLocalLanguage two\n4 native noSuchNative\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  // Neither bad call ends the run: a native that cannot be delivered is logged and the script goes
  // on, where a refused developer's step would give status 2.
  EXPECT_EQ(run.status, 0) << run.output;
  // Each call is followed by the game's own answer, which shows that the argument arrived and was
  // used and not merely logged by the host.
  EXPECT_TRUE(inOrder(run.output, {"[frame 1] host: native sendLocalCountry en_US",
                                   "nation index = 1", "[frame 2] host: native sendLocalLanguage 2",
                                   "the device language is 2; the game uses 2"}))
      << run.output;
  EXPECT_TRUE(contains(run.output, "\"two\" is not a int")) << run.output;
  EXPECT_TRUE(contains(run.output, "no native named \"noSuchNative\"")) << run.output;
}

// A purchase, a video reward and a share played by hand: the requests a button makes, the Java
// side's answers as natives, the results in the log and the save.
TEST(HostStartUpTest, TheScriptPlaysAPurchaseAVideoAndAShare) {
  // The two pay requests share frame 10 on purpose: the first is then still open, and the second
  // has to be refused. The success of frame 11 settles it, so the failure of frame 12 finds
  // nothing pending. The reward's text and the two arguments of leader are quoted, which also lets
  // an empty argument through.
  const std::string script =
      writeFile("run.txt",
                "10 request pay 3 5\n10 request pay 3 5\n11 native paySuccess\n12 native payFail\n"
                "13 request video\n14 native videoPlayOver true\n15 request share\n"
                "16 native shareFail\n17 native receiveReward \"2,100;;1,5000\"\n"
                "18 native leader \"a@@##b\" \"\"\n");
  const std::string folder = writable("data");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  // For each request the log has to show its outcome after the Java side's answer; the second
  // purchase and the late failure show up as refusals instead.
  EXPECT_TRUE(inOrder(
      run.output,
      {"[frame 10] engine: host call: com/varnok/service/JniService.toPay(I)V 3",
       "[frame 10] *** purchase of pay type 5 refused",
       "[frame 11] host: the pay request succeeded",
       "[frame 12] *** pay fail with no purchase pending",
       "[frame 14] host: the video request succeeded", "[frame 16] host: the share request failed",
       "[frame 17] engine: receiveReward   2,100;;1,5000"}))
      << run.output;
  // Two requests and one success book one purchase.
  EXPECT_EQ(savedValue(folder, "payInfoNum_5"), "1");
  EXPECT_EQ(savedValue(folder, "playVideoNum"), "1");
  // The reward's "1,5000" is 5000 of the money, so the save held 1000 before it.
  EXPECT_EQ(savedValue(folder, "money"), "6000");
  // The 60 diamonds of the pack of pay type 5, and the 100 of the reward.
  EXPECT_EQ(savedValue(folder, "medal"), "1160");
}

// A store purchase confirmed twice, and a delivered order: each pack's goods reach the save
// once, and the purchase is booked once.
TEST(HostStartUpTest, APurchasePlayedFromTheScriptGrantsItsGoodsOnce) {
  // The success is sent twice for one request; the second finds no open purchase. The delivered
  // order of frame 13 comes without any request in the script.
  const std::string script =
      writeFile("run.txt",
                "10 request pay 3 5\n11 native paySuccess\n12 native paySuccess\n"
                "13 native getGoods 300\n");
  const std::string folder = writable("data");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  // 60 diamonds of the pay type 5 pack, then 300 + 30 of the delivered pack of purchase kind 300.
  EXPECT_EQ(savedValue(folder, "medal"), "1390");
  // The bought pack and the delivered one are booked under different pay types, 5 and 6, once
  // each. The repeated success would show here as a 2, and in the diamonds as 60 too many.
  EXPECT_EQ(savedValue(folder, "payInfoNum_5"), "1");
  EXPECT_EQ(savedValue(folder, "payInfoNum_6"), "1");
  EXPECT_EQ(savedValue(folder, "reorderDelivered"), "300");
  EXPECT_EQ(savedValue(folder, "reorderString"), "") << "nothing is left waiting";
}

// Prepares the writable folder as scripts/play.sh does: the packaged properties with the
// switch that skips the tutorial battle placed first.
void prepareAsThePlayScriptDoes() {
  // Reads the property file of the package under test, so the copy follows whatever the package
  // holds.
  const std::string packaged = engine::FileUtils::getInstance()->getStringFromFile(
      testing_support::packageDir() + "/Resources/property.properties");
  // An empty text would leave a file with the switch alone. The assertion leaves this helper, not
  // the calling test, which goes on and fails in its own checks.
  ASSERT_FALSE(packaged.empty());
  // Written to "data", the folder runArguments passes, so a test has to use that folder for this
  // to take effect. The packaged settings are kept behind the switch.
  writeFile("data/Resources/property.properties", "debug_closeGuide=1\n" + packaged);
}

// The clock scripts/play.sh gives the sample tour: the server requests' 10 s time-out runs on
// the game clock.
constexpr const char* kTourClock = "2026-01-09 10:00:00";

// The sample tour that scripts/play.sh runs, on a writable folder prepared as it prepares one.
TEST(HostStartUpTest, TheSampleTourShowsTheStartScreenTheLobbyAndTheQuitDialogThenQuits) {
  // Has to come before the run, as the properties are read during start-up.
  prepareAsThePlayScriptDoes();
  // Inside the writable folder, which keeps the pictures with the test's other files.
  const std::string snapshots = writable("data/snapshots");
  // Plays the script from the source folder as it is, so a change to the tour's steps or frames
  // has to be carried over to the lists below.
  const HostRun run =
      runHost(runArguments({"--script", testing_support::sourceDir() + "/host/scripts/tour.txt",
                            "--snapshot", snapshots, "--clock", kTourClock}));
  EXPECT_EQ(run.status, 0) << run.output;
  // Most lines stand without a frame, so steps may move a little as long as their order holds. The
  // code NOREPLY is not answered: its failure is expected much later, after other screens have
  // been opened, when the time-out has run down on the game clock. The last tap, at (288, 146),
  // presses the quit dialog's button, and the run ends in the lobby scene.
  EXPECT_TRUE(inOrder(run.output, {"host: scene LogoLayer",
                                   "start: the start screen is shown",
                                   "host: scene FirstBgLayer",
                                   "start: loading is done",
                                   "host: snapshot " + snapshots + "/mark-000330.png",
                                   "host: tap",
                                   "server request findInfos.action#{\"value\":\"findNoticeInfo,"
                                   "findNoticeItemInfo,findSwitchs,findRoulettes\"}",
                                   "start: the lobby opens",
                                   "lobby: the lobby is shown",
                                   "host: scene MainLayer",
                                   "gifts: the gift packs show 5 pages (event 100102)",
                                   "host: tap 496 280",
                                   "activity: the page of notice type 1 is shown",
                                   "host: request ammo",
                                   "host: the ammo request succeeded",
                                   "host: native getGoods 1",
                                   "payInfoId = 1",
                                   "host: tap 400 122",
                                   "host: screen TopCell",
                                   "host: screen MarketCell",
                                   "host: screen LoadingNetDialog",
                                   "host: screen TipsPoint",
                                   "host: screen ItemDetails",
                                   "host: screen TestLayer",
                                   "host: screen none",
                                   "host: native httpResponseMsg",
                                   "server reply: NoticeInfo written",
                                   "server reply: SwitchsInfo written",
                                   "host: request cdkey GW2026",
                                   "server request checkCDkey.action#{\"value\":\"GW2026\"}",
                                   "host: the cdkey request succeeded: gift 0, items 1 x 5000, "
                                   "2 x 50, 810 x 1",
                                   "host: request cdkey NOREPLY",
                                   "host: request banner",
                                   "host: request banner",
                                   "host: request news 11 12",
                                   "host: request download",
                                   "downloadFile(Ljava/lang/String;Ljava/lang/String;)V "
                                   "\"packs/chapter2.zip\"",
                                   "host: native downloadFinished 1",
                                   "resource pack 1 downloaded",
                                   "\"packs/chapter3.zip\"",
                                   "host: native downloadFinished 0",
                                   "resource pack 2 failed to download",
                                   "screen: MallDialog opened (page 4",
                                   "screen: MallDialog opened (page 1",
                                   "screen: MallDialog opened (page 2",
                                   "activity: the page of notice type 16 is shown",
                                   "screen: RankDialog opened (kind 1)",
                                   "gifts: the gift packs show",
                                   "activity: the page of notice type 1 is shown",
                                   "host: the cdkey request failed",
                                   "screen: MapLayer opened (mode 0, chapter 1, stage 1)",
                                   "screen: WeaponLayer opened (tab 1, replace mode 0)",
                                   "screen: TaskLayer opened",
                                   "screen: AchievementLayer opened",
                                   "screen: VipLayer opened",
                                   "screen: RoleDetailLayer opened",
                                   "screen: MailLayer opened",
                                   "host: back",
                                   "exit: the quit dialog is shown",
                                   "host: tap",
                                   "exit: the quit dialog closes",
                                   "host: back",
                                   "exit: the quit dialog is shown",
                                   "host: tap 288 146",
                                   "host: the game asked the Java side to end the app",
                                   "running scene: MainLayer"}))
      << run.output;
  // Confirms that the switch took effect: no battle may start anywhere in the tour.
  EXPECT_FALSE(contains(run.output, "battle: started")) << run.output;
  EXPECT_FALSE(contains(run.output, "could not be opened")) << run.output;
  // Pictures are named by the frame of their step, padded to six digits: frame 330 gives
  // mark-000330.png. Each listed file has to exist; what it shows is not compared here.
  for (const char* mark :
       {"mark-000330.png", "mark-000360.png", "mark-000380.png", "mark-000530.png",
        "mark-000540.png", "mark-000546.png", "mark-000570.png", "mark-000579.png",
        "mark-000610.png", "mark-000630.png", "mark-000660.png", "mark-000680.png",
        "mark-000700.png", "mark-000714.png", "mark-000930.png", "mark-000950.png",
        "mark-000990.png", "mark-001580.png", "mark-001099.png", "mark-001465.png",
        "mark-001483.png", "mark-001501.png", "mark-001512.png", "mark-001521.png",
        "mark-001530.png", "mark-001539.png", "mark-001549.png", "mark-001600.png",
        "mark-001627.png", "mark-001654.png", "mark-001681.png", "mark-001708.png",
        "mark-001735.png", "mark-001762.png", "mark-001789.png", "mark-001800.png",
        "mark-001840.png", "mark-001870.png", "mark-001900.png"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(snapshots + "/" + mark)) << mark;
  }
}

// The battle tour that scripts/play.sh --battle runs, on a new save without the tutorial skip:
// the tutorial battle and stage 11's battle each load behind the loading screen and show their
// battle screen; in stage 11 the joystick walks the character to the crate and two presses of
// jump take it onto it; stage 11's battle then moves to another map section through the slides;
// a fresh stage 11 last sees the developer's shots fired. With the clock and the seed fixed, two
// runs log the same frames and draw the same pictures.
TEST(HostStartUpTest,
     TheBattleTourPlaysTheTutorialStageElevenASectionChangeAndADropTheSameWayTwice) {
  // The same script feeds the pinned hashes further down, so an edit to it can change both tests.
  const std::string script = testing_support::sourceDir() + "/host/scripts/battle.txt";
  // Holds one log per run. A failed run leaves the test inside the loop, so both entries exist
  // wherever they are read below.
  std::vector<std::string> logs;
  // Two folders give both runs a new save; a second run on the first one's save would not begin
  // with the tutorial.
  for (const char* folder : {"battle-a", "battle-b"}) {
    // Clock and seed are fixed because the comparison needs the same dates and the same random
    // choices in both runs.
    const HostRun run =
        runHost({"--package", testing_support::packageDir(), "--writable", writable(folder),
                 "--script", script, "--snapshot", writable(folder) + "/snapshots", "--clock",
                 "1514764800", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.output;
    // Changed on a copy, so that a path differing between the runs, as in the snapshot lines, does
    // not make equal logs look different.
    std::string log = run.output;
    // The log names each run's own folder.
    for (std::size_t at; (at = log.find(writable(folder))) != std::string::npos;)
      log.replace(at, writable(folder).size(), "WRITABLE");
    logs.push_back(log);
  }
  // Checked on the first log alone; the equality further down carries it over to the second.
  // Frames are given where the script's own timing matters, for example the hold from 250 for 185
  // frames, which has ended at 435, before the jump at 440.
  EXPECT_TRUE(inOrder(logs[0], {"logo: first run: the tutorial battle of stage 0-0-0 starts",
                                "battle: started",
                                "host: scene LoadingLayer",
                                "host: snapshot WRITABLE/snapshots/mark-000125.png",
                                "battle: loaded",
                                "host: scene BattleLayer",
                                "host: snapshot WRITABLE/snapshots/mark-000150.png",
                                "host: stage 11",
                                "battle: ended",
                                "battle: started",
                                "******************* now map 11",
                                "host: scene LoadingLayer",
                                "host: snapshot WRITABLE/snapshots/mark-000202.png",
                                "battle: loaded",
                                "host: scene BattleLayer",
                                "host: snapshot WRITABLE/snapshots/mark-000240.png",
                                "[frame 250] host: hold 230 165 185",
                                "host: snapshot WRITABLE/snapshots/mark-000300.png",
                                "[frame 440] host: press jump",
                                "[frame 452] host: press jump",
                                "host: snapshot WRITABLE/snapshots/mark-000456.png",
                                "[frame 480] host: hold 230 165 1",
                                "host: snapshot WRITABLE/snapshots/mark-000520.png",
                                "host: section 10",
                                "battle: leaves for the next section",
                                "host: snapshot WRITABLE/snapshots/mark-000570.png",
                                "******************* now map 1",
                                "battle: section slide ended",
                                "host: snapshot WRITABLE/snapshots/mark-000636.png",
                                "battle: section started",
                                "host: snapshot WRITABLE/snapshots/mark-000680.png",
                                "[frame 690] host: drop table 2 dropped 3 prop(s)",
                                "host: snapshot WRITABLE/snapshots/mark-000700.png",
                                "host: snapshot WRITABLE/snapshots/mark-000715.png",
                                "host: snapshot WRITABLE/snapshots/mark-000730.png",
                                "[frame 800] host: stage 11",
                                "[frame 815] host: bullet 1 fired",
                                "[frame 822] host: bullet 3 fired",
                                "[frame 828] host: bullet 1 fired",
                                "[frame 836] host: bullet 6 fired",
                                "[frame 844] host: bullet 4 fired by the nearest enemy",
                                "[frame 850] host: bullet 5 fired",
                                "host: snapshot WRITABLE/snapshots/mark-000850.png",
                                "[frame 856] host: bullet 7 fired",
                                "host: snapshot WRITABLE/snapshots/mark-000882.png",
                                "host: snapshot WRITABLE/snapshots/mark-000912.png",
                                "[frame 1001] host: stage 11",
                                "[frame 1001] host: gun 110 is in slot 2 with 180 bullets",
                                "[frame 1010] host: gun 10 is in slot 1 with 26 bullets",
                                "[frame 1042] host: press fire",
                                "host: snapshot WRITABLE/snapshots/mark-001068.png",
                                "[frame 1070] host: release fire",
                                "[frame 1072] host: press gun",
                                "[frame 1098] host: press fire",
                                "[frame 1116] host: release fire",
                                "host: snapshot WRITABLE/snapshots/mark-001118.png",
                                "[frame 1119] host: gun 0 is in slot 2 with 0 bullets",
                                "[frame 1254] host: press knife",
                                "[frame 1335] host: release grenade",
                                "[frame 1352] host: the character has 10000 skill points",
                                "[frame 1353] host: press skill",
                                "battle: the big skill plays",
                                "host: snapshot WRITABLE/snapshots/mark-001394.png",
                                "[frame 1400] host: stage 11",
                                "host: snapshot WRITABLE/snapshots/mark-001408.png",
                                "host: snapshot WRITABLE/snapshots/mark-001480.png",
                                "[frame 1520] host: enemy 1001 is struck for 30",
                                "host: snapshot WRITABLE/snapshots/mark-001523.png",
                                "[frame 1535] host: enemy 1001 is struck for 400 and dies",
                                "host: snapshot WRITABLE/snapshots/mark-001596.png",
                                "[frame 1600] host: stage 11",
                                "host: snapshot WRITABLE/snapshots/mark-001612.png",
                                "[frame 1630] host: hold 230 165 60",
                                "host: snapshot WRITABLE/snapshots/mark-001699.png",
                                "[frame 1750] host: stage 15",
                                "host: snapshot WRITABLE/snapshots/mark-001758.png",
                                "engine: obstacle boss_rock #0: event 200",
                                "host: snapshot WRITABLE/snapshots/mark-001780.png",
                                "host: snapshot WRITABLE/snapshots/mark-001796.png",
                                "[frame 2000] host: stage 11",
                                "[frame 2100] host: enemy 1002 is struck for 900 and dies",
                                "[frame 2110] host: enemy 1002 fires volley 7",
                                "host: snapshot WRITABLE/snapshots/mark-002145.png",
                                "[frame 2210] host: section 119",
                                "engine: obstacle alarm_post #2: event 206",
                                "host: sound start soundeffect/alarm.ogg",
                                "engine: obstacle veil #1: event 201",
                                "host: snapshot WRITABLE/snapshots/mark-002399.png",
                                "[frame 2400] host: stage 11",
                                "host: snapshot WRITABLE/snapshots/mark-002506.png",
                                "level script: the stage's win rule is met",
                                "host: snapshot WRITABLE/snapshots/mark-002536.png",
                                "host: snapshot WRITABLE/snapshots/mark-002592.png",
                                "[frame 2650] host: drag 1 170 170 230 165 10",
                                "[frame 2680] host: down 2 700 100",
                                "[frame 2710] host: up 1",
                                "[frame 2740] host: cancel 2",
                                "host: snapshot WRITABLE/snapshots/mark-002760.png"}))
      << logs[0];
  EXPECT_FALSE(contains(logs[0], "getClassByName error")) << logs[0];
  // Compares the whole text, so a difference of one line or one frame number in some 2,700 frames
  // fails, even in lines the list above does not name.
  EXPECT_EQ(logs[0], logs[1]);
  std::size_t pictures = 0;
  // Goes through the first run's pictures and compares each with the second run's file of the same
  // name.
  for (const auto& entry : std::filesystem::directory_iterator(writable("battle-a/snapshots"))) {
    const std::string name = entry.path().filename().string();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Compares the files byte for byte, with no tolerance for a differing pixel.
    EXPECT_EQ(files->getStringFromFile(entry.path().string()),
              files->getStringFromFile(writable("battle-b/snapshots/") + name))
        << name;
    ++pictures;
  }
  // Pins the number of files, since the loop would pass over an empty folder without a complaint.
  // It adds up as 114 + 71 = 185; a snapshot step added to the script changes it.
  EXPECT_EQ(pictures, 185u)
      << "one hundred and fourteen marks and seventy-one pictures every 60 frames";
}

// The frame and the value of each "host: battle hash" line of a run's log, in log order.
std::vector<std::pair<long, std::string>> loggedBattleHashes(const std::string& output) {
  // Collects the pairs in the order of the lines, so both the frames and their sequence can be
  // compared.
  std::vector<std::pair<long, std::string>> hashes;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    long frame = -1;
    char value[32] = {};
    // Takes a line when the frame and the value were both read; other lines fail at the fixed text
    // and are passed over. The pattern has to match from the start of the line. The width of 31
    // leaves room for the closing zero in 32 bytes. The word "none", logged while no battle runs,
    // is taken like a hash.
    if (std::sscanf(line.c_str(), "[frame %ld] host: battle hash %31s", &frame, value) == 2)
      hashes.emplace_back(frame, value);
  }
  return hashes;
}

// The battle tour's state hashes, pinned: a change of what the battle does (its actors, their
// places and health, the stage clock, the counters, the save's balances and items) changes
// them, where two runs of one build would still agree with each other. A change meant to alter
// the battle updates these values in the same commit, and its message says why they changed.
// The values are the same in the debug, asan and release builds; CI runs this test in all
// three.
TEST(HostBattleHashTest, TheBattleTourLogsItsPinnedStateHashes) {
  // At frame 60 no battle runs yet, hence "none". Frames 150 and 199 share one value: nothing that
  // the hash covers changed between them.
  const std::vector<std::pair<long, std::string>> pinned = {
      {60, "none"},
      {150, "45f9d9ee90fba6e9"},
      {199, "45f9d9ee90fba6e9"},
      {240, "ea7fb919ce31c951"},
      {300, "6f37959cab0e3f7e"},
      {520, "60bdf244b79c26ec"},
      {539, "3842228865548e6e"},
      {580, "576418f35414b2a9"},
      {680, "7b76c1b9276b1e81"},
      {1690, "61731a2004933d46"},
      {2599, "2863bf460d4b5261"},
      {2700, "3945efb20317a065"},
      {2760, "5bf3f6bbd72c5250"},
  };
  // Clock and seed are those of the battle tour above; other values would give other hashes. The
  // folder is its own, so the tour starts from a new save here too.
  const HostRun run =
      runHost({"--package", testing_support::packageDir(), "--writable", writable("battle"),
               "--script", testing_support::sourceDir() + "/host/scripts/battle.txt", "--snapshot",
               writable("battle/snapshots"), "--clock", "1514764800", "--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.output;
  // Compares the whole list, so a hash step that is missing, added or moved to another frame fails
  // as well as a changed value.
  EXPECT_EQ(loggedBattleHashes(run.output), pinned) << run.output;
}

// A developer's step the game refuses ends the run after its line with status 2, as a bad
// script line does, so that no later step plays on a state the script did not reach. Before
// frame 120 no battle runs; from frame 150 the tutorial battle does.
struct RefusedStepCase {
  // The suffix of the test's name, so letters and digits only.
  const char* name;
  // Chosen before or during the tutorial battle, depending on which refusal is wanted.
  int frame;
  // The step without its frame; the same text is expected again, in quotes, in the line that ends
  // the run.
  const char* step;
  // The text after "[frame N] host: ", where N is this case's frame.
  const char* refusal;  // the step's own line
};

// Gives the refusal cases a test body of their own, apart from the script mistakes that are found
// before the launch.
class HostRefusedStepTest : public ::testing::TestWithParam<RefusedStepCase> {};

// These steps are well formed, so the reader lets them pass and the refusal comes from the game at
// its frame. That is why the status is 2, as for a bad line, but only after a part of the run has
// been played.
TEST_P(HostRefusedStepTest, EndsTheRunWithStatusTwo) {
  const RefusedStepCase& c = GetParam();
  const std::string at = "[frame " + std::to_string(c.frame) + "] host: ";
  // The hash step at frame 400 is a witness: it is later than the frame of each case and has to be
  // reported as not played.
  const std::string script =
      writeFile("refused.txt", std::to_string(c.frame) + " " + c.step + "\n400 hash\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 2) << run.output;
  // Expects three lines in order: the step's own reason, the end of the run with the step quoted,
  // and the events that are left over.
  EXPECT_TRUE(inOrder(run.output, {at + c.refusal,
                                   at + "the game refused the developer's step \"" + c.step +
                                       "\"; the run ends here with exit status 2",
                                   "the script's events from frame 400 on were not played"}))
      << run.output;
  // The negative side of the witness: its step may leave no line in the log.
  EXPECT_FALSE(contains(run.output, "host: hash")) << run.output;
}

// Frames 5 to 9 lie before the tutorial battle, 150 and 151 inside it. The unknown button,
// section, bullet kind and volley are tried inside it, because outside "no battle runs" would be
// the answer and hide the one under test. The equip cases can come early, as equipping needs no
// battle: gun 10 is refused for slot 2 because of its slot, 9999 because there is no such gun.
INSTANTIATE_TEST_SUITE_P(
    Steps, HostRefusedStepTest,
    ::testing::Values(
        RefusedStepCase{"SectionOutsideABattle", 5, "section 10",
                        "no battle runs, or there is no section 10"},
        RefusedStepCase{
            "UnknownStage", 150, "stage 99999",
            "the package cannot play stage 99999 (no such stage, or no map of its first section)"},
        RefusedStepCase{
            "StageZero", 150, "stage 0",
            "the package cannot play stage 0 (no such stage, or no map of its first section)"},
        RefusedStepCase{"UnknownSection", 150, "section 99999",
                        "no battle runs, or there is no section 99999"},
        RefusedStepCase{"PressOutsideABattle", 5, "press jump",
                        "press jump is refused: no battle runs"},
        RefusedStepCase{"UnknownButton", 150, "press fly",
                        "there is no button fly (known: jump, fire, gun, knife, grenade, skill)"},
        RefusedStepCase{"ReleaseOutsideABattle", 5, "release fire",
                        "release fire is refused: no battle runs"},
        RefusedStepCase{"UnknownHeldButton", 150, "release jump",
                        "there is no held button jump (known: fire, grenade)"},
        RefusedStepCase{"GunOfNoSlot", 7, "equip 3 110 60", "gun 110 cannot be equipped in slot 3"},
        RefusedStepCase{"GunOfTheOtherSlot", 8, "equip 2 10 60",
                        "gun 10 cannot be equipped in slot 2"},
        RefusedStepCase{"UnknownGun", 9, "equip 2 9999 60",
                        "gun 9999 cannot be equipped in slot 2"},
        RefusedStepCase{"UnknownWingman", 9, "equip 5 9999 0",
                        "wingman 9999 cannot be equipped in slot 5"},
        RefusedStepCase{"SkillPointsOutsideABattle", 5, "sp 100", "sp is refused: no battle runs"},
        RefusedStepCase{"TypeWithoutAnOpenTextField", 5, "type GW2026",
                        "type is refused: no text field is being edited"},
        RefusedStepCase{"DropOutsideABattle", 5, "drop 1", "no battle runs; nothing is dropped"},
        RefusedStepCase{"ShotOutsideABattle", 5, "shoot 1 0 10",
                        "no battle runs; nothing is fired"},
        RefusedStepCase{"UnknownBulletKind", 151, "shoot 4242 0 10",
                        "there is no bullet kind 4242"},
        RefusedStepCase{"StrikeOutsideABattle", 5, "strike 10",
                        "no battle runs; nothing is struck"},
        RefusedStepCase{"VolleyOutsideABattle", 5, "volley 7",
                        "no battle runs; no volley is fired"},
        RefusedStepCase{"UnknownVolley", 151, "volley 4242", "there is no volley 4242"},
        RefusedStepCase{"OutcomeOutsideABattle", 5, "outcome win",
                        "outcome is refused: no battle runs"},
        RefusedStepCase{"StickOutsideABattle", 5, "stick follow",
                        "stick is refused: no battle with a joystick runs"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stage is not started over one that is still loading: the loads the first one queued would
// finish into the second, which then ran without its battle screen.
TEST(HostStageStepTest, AStageWhileAnotherLoadsIsRefused) {
  // The second stage follows one frame after the first, while the first is still loading. Stage 12
  // is given to show that the refusal is about the moment and not about the same stage being asked
  // for twice.
  const std::string script = writeFile("stage-while-loading.txt", "150 stage 11\n151 stage 12\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 2) << run.output;
  // The step's own line still appears before the refusal, so the log shows what was attempted.
  EXPECT_TRUE(inOrder(run.output, {"[frame 150] host: stage 11", "[frame 151] host: stage 12",
                                   "[frame 151] host: stage 12 is refused while a battle loads"}))
      << run.output;
}

// --stage starts its stage once the start-up has run (after the logo), as the script's step
// does; a stage the package cannot play ends the run with status 2.
TEST(HostStartUpTest, TheStageOptionStartsItsStageOnceTheStartUpHasRun) {
  // There is no script, so the 300 frames have to cover the start-up, the loading and the first
  // frames of the battle.
  const HostRun run = runHost(runArguments({"--stage", "11", "--frames", "300"}));
  EXPECT_EQ(run.status, 0) << run.output;
  // The option's line comes after the logo scene: the stage waits until start-up has opened the
  // databases.
  EXPECT_TRUE(inOrder(run.output, {"host: scene LogoLayer", "host: --stage 11",
                                   "host: scene LoadingLayer", "host: scene BattleLayer"}))
      << run.output;
  // Uses the same writable folder again, so this run starts on the save the first one left.
  const HostRun refused = runHost(runArguments({"--stage", "99999", "--frames", "300"}));
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_TRUE(contains(refused.output,
                       "host: the package cannot play stage 99999 (no such "
                       "stage, or no map of its first section); the run ends "
                       "here with exit status 2"))
      << refused.output;
}

// `press` in a running battle presses the button: the character jumps.
TEST(HostStartUpTest, APressInTheBattlePressesTheButton) {
  // The press comes at 155, when the tutorial's battle screen is up. The hash step keeps the run
  // going five frames longer and shows at its end whether a battle is still running.
  const std::string script = writeFile("press.txt", "155 press jump\n160 hash\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(run.output, {"host: scene BattleLayer", "[frame 155] host: press jump",
                                   "[frame 160] host: hash", "running scene: BattleLayer"}))
      << run.output;
  // "none" would mean that the battle was gone by frame 160.
  EXPECT_FALSE(contains(run.output, "battle hash none")) << run.output;
}

// The fire button is held from `press fire` to `release fire`; `equip` puts a gun into gun slot 1
// or 2 before a battle too (the refusals are in HostRefusedStepTest).
TEST(HostStartUpTest, TheFireButtonIsHeldAndAGunIsEquippedWhereAGunSlotTakesIt) {
  // The gun is equipped at frame 10, long before the battle; the buttons follow once the battle
  // screen is up. Fire is held for 15 frames and let go before the gun button is pressed.
  const std::string script =
      writeFile("fire.txt", "10 equip 2 110 60\n155 press fire\n170 release fire\n175 press gun\n");
  const HostRun run = runHost(runArguments({"--script", script, "--frames", "200"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(
      inOrder(run.output, {"[frame 10] host: gun 110 is in slot 2 with 60 bullets",
                           "host: scene BattleLayer", "[frame 155] host: press fire",
                           "[frame 170] host: release fire", "[frame 175] host: press gun"}))
      << run.output;
}

// The battle hashes that a run logs at frames 300 and 360 of stage 11 (started at frame 200)
// with the given touch steps, on a writable folder of that name.
std::vector<std::pair<long, std::string>> stageElevenHashesWith(const std::string& name,
                                                                const std::string& touches) {
  // The touch steps are put in as text, so each needs its own line end; an empty text gives the
  // run without touches. They stand before the hash of frame 300, so a lift at that frame is
  // played first.
  const std::string script =
      writeFile(name + ".txt", "200 stage 11\n" + touches + "300 hash\n360 hash\n");
  // The name gives each variant a new save, and the fixed clock and seed leave the touches as the
  // one difference between two runs.
  const HostRun run =
      runHost({"--package", testing_support::packageDir(), "--writable", writable(name), "--script",
               script, "--clock", "1514764800", "--seed", "7"});
  // Not fatal, as a function that returns a value cannot use fatal assertions. Callers therefore
  // check the size again before they index the result.
  EXPECT_EQ(run.status, 0) << run.output;
  const auto hashes = loggedBattleHashes(run.output);
  EXPECT_EQ(hashes.size(), 2u) << run.output;
  return hashes;
}

// A scripted drag on stage 11's joystick (its knob rests at (170, 170)) walks the character; a
// lift or a system cancel of the touch stops it alike, where a touch left down walks it on. The
// battle's hashes tell where the character stands.
TEST(HostStartUpTest, AScriptedDragWalksTheCharacterAndALiftOrACancelStopsIt) {
  // The baseline without a touch, for telling whether the drag had any effect.
  const auto still = stageElevenHashesWith("still", "");
  // The drag moves from the knob's rest to 60 right and 5 down of it in y terms, from 170 to 165,
  // and reaches its end at frame 260. The touch then stays there, still steering, until the lift
  // at 300.
  const auto lifted = stageElevenHashesWith("lifted", "250 drag 1 170 170 230 165 10\n300 up 1\n");
  const auto cancelled =
      stageElevenHashesWith("cancelled", "250 drag 1 170 170 230 165 10\n300 cancel 1\n");
  const auto held = stageElevenHashesWith("held", "250 drag 1 170 170 230 165 10\n");
  // The lists are indexed below; a run that logged fewer hashes would be read out of bounds.
  ASSERT_EQ(lifted.size(), 2u);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_NE(lifted, still) << "the drag walked the character";
  // Both hashes are compared, at the moment of the cancel and 60 frames later.
  EXPECT_EQ(cancelled, lifted) << "a cancel stops it as a lift does";
  // The lift and the hash fall on the same frame, so at 300 no frame has yet been played with the
  // finger up, and the two runs still agree.
  EXPECT_EQ(held[0], lifted[0]);
  // By frame 360 the held touch has had 60 more frames of walking, and the states must differ.
  EXPECT_NE(held[1], lifted[1]) << "a touch left down walks it on";
}

// Stage 11's fire button (at (700, 100) of the screen) held by a scripted touch fires frame
// after frame as the developer's held fire does; a lift and a system cancel stop it alike,
// where a touch left down fires on.
TEST(HostStartUpTest, AHeldFireButtonFiresAcrossFramesAndStopsAtTheLiftOrTheCancel) {
  // The reference: the same 50 frames of fire, made by the developer's step and without a touch.
  const auto pressed = stageElevenHashesWith("fire-pressed", "250 press fire\n300 release fire\n");
  // Down for a single frame. It is there to show that a long hold does more than a tap, which a
  // button reacting just to its press would not.
  const auto tapped = stageElevenHashesWith("fire-tapped", "250 down 2 700 100\n251 up 2\n");
  const auto lifted = stageElevenHashesWith("fire-lifted", "250 down 2 700 100\n300 up 2\n");
  const auto cancelled =
      stageElevenHashesWith("fire-cancelled", "250 down 2 700 100\n300 cancel 2\n");
  const auto held = stageElevenHashesWith("fire-held", "250 down 2 700 100\n");
  ASSERT_EQ(lifted.size(), 2u);
  ASSERT_EQ(held.size(), 2u);
  // Equal in both hashes, so the touch on the screen and the developer's step had the same effect
  // on the battle.
  EXPECT_EQ(lifted, pressed) << "the button fired as the developer's held fire";
  EXPECT_NE(lifted, tapped) << "held across frames it fired more";
  EXPECT_EQ(cancelled, lifted) << "a cancel stops the firing as a lift does";
  // Taken at the frame of the lift itself, as with the joystick: the difference can appear only in
  // the second hash.
  EXPECT_EQ(held[0], lifted[0]) << "the lift changed nothing before its frame";
  EXPECT_NE(held[1], lifted[1]) << "a touch left down fires on";
}

// `sp` in stage 11 fills the character's bar up to its cap, and the big-skill button then plays
// the big skill, which the knife and grenade buttons do not stop. The character has no grenade:
// its button offers some in a prompt over the paused battle, closed at frame 310.
TEST(HostStartUpTest, SkillPointsFillTheBarForTheBigSkill) {
  // Starts with 4000.5, logged as 4000, then adds 20000; the sum lies over the cap, so 10000 is
  // logged. The tap at 310 has to close the grenade prompt before the skill button is pressed at
  // 330, because the battle is paused while the prompt is open.
  const std::string script =
      writeFile("sp.txt",
                "200 stage 11\n260 sp 4000.5\n261 sp 20000\n262 press knife\n"
                "280 press grenade\n300 release grenade\n310 tap 614 359\n330 press skill\n");
  // Runs 70 frames past the last press, which gives the big skill time to start and be logged.
  const HostRun run = runHost(runArguments({"--script", script, "--frames", "400"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(run.output, {"[frame 260] host: the character has 4000 skill points",
                                   "[frame 261] host: the character has 10000 skill points",
                                   "[frame 330] host: press skill", "battle: the big skill plays"}))
      << run.output;
}

// `drop` in the tutorial battle rolls the table at the character, a table without rows drops
// nothing, and the battle goes on.
TEST(HostStartUpTest, ADropInABattleRollsTheTable) {
  // Table 4242 has no rows. That counts as a drop of nothing, so the run goes on to status 0,
  // while an unknown bullet kind or volley of the same number ends it with 2.
  const std::string script = writeFile("drop.txt", "150 drop 1\n151 drop 4242\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(
      run.output,
      {"host: scene BattleLayer", "[frame 150] host: drop table 1 dropped 3 prop(s)",
       "[frame 151] host: drop table 4242 dropped 0 prop(s)", "running scene: BattleLayer"}))
      << run.output;
}

// `shoot` in the tutorial battle: the character fires.
TEST(HostStartUpTest, AShotInABattleFires) {
  // Bullet kind 1 at angle 0 with speed 10. No shooter is named, so the character fires; the
  // optional word "enemy" would choose the nearest enemy.
  const std::string script = writeFile("shoot.txt", "150 shoot 1 0 10\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(inOrder(run.output, {"host: scene BattleLayer", "[frame 150] host: bullet 1 fired",
                                   "running scene: BattleLayer"}))
      << run.output;
  // A kind whose class could not be made would leave this line in the log, even though the step
  // had been accepted.
  EXPECT_FALSE(contains(run.output, "getClassByName error")) << run.output;
}

// `strike` in the tutorial battle hits the enemy nearest to the character, a blow beyond its
// health kills it, and the next strike finds the next nearest.
TEST(HostStartUpTest, AStrikeInABattleHitsTheNearestEnemy) {
  // Three blows on three successive frames: one the enemy survives, one far beyond its health, and
  // one to see that the dead enemy is no longer chosen as a target that stops the search.
  const std::string script =
      writeFile("strike.txt", "150 strike 10\n151 strike 100000\n152 strike 10\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  // The last enemy is matched by the start of its id, "100", since which one is nearest then
  // depends on chance; 1001 and 1002 would both fit.
  EXPECT_TRUE(inOrder(run.output,
                      {"host: scene BattleLayer", "[frame 150] host: enemy 1001 is struck for 10",
                       "[frame 151] host: enemy 1001 is struck for 100000 and dies",
                       // The next nearest: another soldier, or a gunner the kill's random
                       // branch (trigger 200015) called in.
                       "[frame 152] host: enemy 100", "running scene: BattleLayer"}))
      << run.output;
}

// `volley` in the tutorial battle: the enemy nearest to the character fires the row.
TEST(HostStartUpTest, AVolleyInABattleIsFiredByTheNearestEnemy) {
  // Row 7 is fired by enemy 1001, the one that a strike at the same frame finds nearest too.
  const std::string script = writeFile("volley.txt", "150 volley 7\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(
      inOrder(run.output, {"host: scene BattleLayer", "[frame 150] host: enemy 1001 fires volley 7",
                           "running scene: BattleLayer"}))
      << run.output;
}

// A writable folder whose save file is damaged, so that start-up stops on it (at about frame
// 120, once the logo has shown).
std::string damagedSaveFolder(const std::string& name) {
  // The host has not made the folder yet, so it is created before the file is written. Each call
  // needs a new name to get a folder with nothing but the damaged save in it.
  const std::string folder = writable(name);
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a database",
                                                                  folder + "/Grimwarden.db"));
  return folder;
}

// Once start-up has stopped there is no game state for a developer's step: the first one is
// refused with a line and the run ends before it with status 1 (a gallery cell read a record
// that was not there and the run died). The phone's own inputs still play on the failure
// screen, and a developer's step before start-up stops still plays.
TEST(HostStartUpTest, AfterStartUpStoppedADevelopersStepIsRefusedAndEndsTheRun) {
  struct Case {
    // The steps to play. Those meant to meet the stopped start-up are at frame 200 or later, well
    // past the stop.
    const char* script;
    // The log parts expected in this order, from the first played step to the end line.
    std::vector<std::string> lines;
  };
  // Builds the lines that end such a run. The refusal comes before its frame is played, so a step
  // at frame 210 leaves frames 0 to 209, which is "ran 210 frames". The last two parts belong to
  // one line, with the reason between them left open.
  const auto refused = [](const std::string& step, int frame) {
    const std::string at = "[frame " + std::to_string(frame) + "] host: ";
    return std::vector<std::string>{
        at + "the developer's step \"" + step + "\" is refused: start-up has stopped",
        at + "the script's events from frame " + std::to_string(frame) + " on were not played",
        at + "ran " + std::to_string(frame) + " frames; running scene: LogoLayer",
        "host: start-up stopped (", "); exit status 1"};
  };
  // Puts the lines of the steps that still play in front of the ending ones. The first list is
  // taken by value, as it is the one that grows.
  const auto after = [](std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  // The first case mixes both kinds: tap, native and back are the phone's and play at 200, the
  // screen step at 210 is refused, and the back of 220 is left over. The hold is still down when
  // its successor is refused, which does not delay the end. In the last case the screen of frame 1
  // opens before start-up stops, and even taking it away later is refused.
  const Case cases[] = {
      {"200 tap 400 240\n200 native paySuccess\n200 back\n210 screen ItemDetails\n220 back\n",
       after({"[frame 200] host: tap 400 240", "[frame 200] host: native paySuccess",
              "[frame 200] host: back"},
             refused("screen ItemDetails", 210))},
      {"200 screen TopCell\n", refused("screen TopCell", 200)},
      {"200 stage 11\n", refused("stage 11", 200)},
      {"200 section 10\n", refused("section 10", 200)},
      {"200 drop 1\n", refused("drop 1", 200)},
      {"200 shoot 1 0 10\n", refused("shoot 1 0 10", 200)},
      {"200 request pay 3 5\n", refused("request pay 3 5", 200)},
      {"200 request ammo\n", refused("request ammo", 200)},
      {"200 hold 10 10 5\n205 press jump\n",
       after({"[frame 200] host: hold 10 10 5"}, refused("press jump", 205))},
      {"1 screen ItemDetails\n200 screen none\n",
       after({"[frame 1] host: screen ItemDetails", "start-up stopped"},
             refused("screen none", 200))},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The counter gives each case its own damaged folder: damaged-1, damaged-2 and so on.
    const std::string folder = damagedSaveFolder("damaged-" + std::to_string(++number));
    const std::string script = writeFile("steps.txt", c.script);
    const HostRun run = runHost(
        {"--package", testing_support::packageDir(), "--writable", folder, "--script", script});
    // The stopped start-up decides the status: 1, though a refused step in a good run would give
    // 2.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(inOrder(run.output, c.lines)) << run.output;
  }
}

// The README's damaged save under the sample tour: the notice is pictured and the tour ends at
// its first developer's step with status 1.
TEST(HostStartUpTest, TheSampleTourOnADamagedSaveEndsAtItsFirstDevelopersStep) {
  // Also makes the folder "data", which the damaged save is then written into.
  prepareAsThePlayScriptDoes();
  const std::string folder = writable("data");
  // Fatal, since without the damage the tour would play to its end and the checks below would be
  // about another case.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a database",
                                                                  folder + "/Grimwarden.db"));
  // The same place as in the undamaged tour, so the picture names can be compared with the list
  // there.
  const std::string snapshots = writable("data/snapshots");
  const HostRun run =
      runHost(runArguments({"--script", testing_support::sourceDir() + "/host/scripts/tour.txt",
                            "--snapshot", snapshots}));
  EXPECT_EQ(run.status, 1) << run.output;
  // The picture of frame 330 comes before any developer's step and is therefore still taken. The
  // ammo request of frame 520 is the first such step; it is refused, and 520 frames have been
  // played.
  EXPECT_TRUE(
      inOrder(run.output,
              {"start-up stopped", "host: snapshot " + snapshots + "/mark-000330.png",
               "[frame 520] host: the developer's step \"request ammo\" is refused",
               "[frame 520] host: ran 520 frames; running scene: LogoLayer", "); exit status 1"}))
      << run.output;
  // A picture later than the tap of the start screen: the phone's inputs and the pictures went on
  // until the refusal.
  EXPECT_TRUE(std::filesystem::is_regular_file(snapshots + "/mark-000380.png"));
}

// The quit dialog's "Quit" button (the left one of the panel) asks the Java side to end the
// app: the run ends after that frame, with status 0, and the later events are not played.
TEST(HostStartUpTest, QuittingFromTheQuitDialogEndsTheRunAfterThatFrame) {
  // Without the switch the tutorial battle would run instead, and the taps below would meet other
  // screens.
  prepareAsThePlayScriptDoes();
  // The tap at 340 leaves the start screen for the lobby, back opens the quit dialog there, and
  // the tap at (288, 146) presses its left button. The back at 450 must not be reached.
  const std::string script =
      writeFile("run.txt", "340 tap 400 240\n370 back\n400 tap 288 146\n450 back\n");
  const HostRun run = runHost(runArguments({"--script", script}));
  EXPECT_EQ(run.status, 0) << run.output;
  // The frame of the tap is played to its end, so 401 frames are counted, from 0 to 400. A refused
  // step differs in this: it ends the run before its own frame.
  EXPECT_TRUE(inOrder(run.output,
                      {"exit: the quit dialog is shown", "[frame 400] host: tap 288 146",
                       "[frame 400] engine: host call: com/varnok/service/JniService.exitGame()V",
                       "[frame 400] host: the game asked the Java side to end the app",
                       "[frame 400] host: the script's events from frame 450 on were not played",
                       "[frame 400] host: ran 401 frames; running scene: MainLayer"}))
      << run.output;
}

}  // namespace
