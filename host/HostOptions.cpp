/*
 * Turns the command line into the host's settings. `parse` walks the arguments once, splits each
 * option into a name and a value, and hands the pair to `setValue`, which either converts the
 * value (the numbers and the log level) or stores it as text where `textOption` points. Rules
 * about options that exclude or need one another are checked after the walk. The first fault ends
 * the parse with a message in `error`; the fields may by then be partly set, so they count only
 * when the answer is true. `usage` builds the help text apart from all this.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

namespace {

// A whole decimal number from 0 to the cap, nothing else.
bool parseFrameCount(const std::string& text, long& frames, long cap = HostOptions::kMaxFrames) {
  // `strtol` alone would be too lenient: it skips leading blanks, takes a sign and stops quietly
  // at the first other character, so " 7", "-5" and "12abc" would all pass as numbers. With digits
  // required throughout they are refused here. The empty text needs its own test, because a search
  // for a wrong character finds none in it and `strtol` would give 0.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // `strtol` sets `errno` on overflow but does not clear it on success, so a value left by an
  // earlier call would make a good number look out of range without this line.
  errno = 0;
  // Base 10 is given outright, so leading zeros change nothing: "010" is ten and not the octal
  // eight.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // Both tests are needed. On overflow `strtol` answers the largest `long`, and where `long` has
  // 32 bits that equals the cap `--stage` passes, so the comparison alone would let it through.
  // The cap itself is allowed: with a cap of 100, "100" passes and "101" is refused.
  if (errno == ERANGE || value > cap)
    return false;
  frames = value;
  return true;
}

// The level a --log-level value names.
bool parseLogLevel(const std::string& text, engine::LogLevel& level) {
  // The names are matched whole and in lower case: "warning" is taken, "Warning" and "warn" are
  // not. A level added here has to be added to the error text in `setValue` and to `usage` too.
  const std::pair<const char*, engine::LogLevel> names[] = {{"note", engine::LogLevel::Note},
                                                            {"warning", engine::LogLevel::Warning},
                                                            {"error", engine::LogLevel::Error}};
  for (const auto& [name, named] : names) {
    if (text == name) {
      level = named;
      return true;
    }
  }
  return false;
}

}  // namespace

// Gives true when no rule here is broken and leaves `error` untouched then; otherwise `error`
// holds the first fault found. The order of checks inside the loop decides which fault is named:
// an unknown option comes before a repeated one, and that before a missing value, so `--frames 5
// --frames` is reported as given twice. Meant for one call on a fresh object, since nothing here
// resets the fields a former call set.
bool HostOptions::parse(int argc, const char* const* argv, std::string& error) {
  // The names given so far, without their values. It serves the test for repeats and, after the
  // loop, the rules between options; help is not entered, so it may be repeated.
  std::set<std::string> seen;
  // Starts at 1 because `argv[0]` is the program's name. The body moves `index` on as well, when a
  // value stands in an argument of its own.
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    // Help is noted and the walk goes on, so a fault elsewhere still fails the parse: `--help
    // --bogus` ends in an error. The test sees whole arguments in an option's position; in
    // `--script --help` the second word has already been taken as the script's path, and
    // `--help=1` goes on to be refused as unknown.
    if (argument == "--help" || argument == "-h") {
      help_ = true;
      continue;
    }
    // `rfind` with position 0 looks at the start and nowhere else, which makes it a prefix test.
    // Bare words and single-dash options such as `-x` stop here.
    if (argument.rfind("--", 0) != 0) {
      error = "unexpected argument \"" + argument + "\"";
      return false;
    }
    // Splits at the first equals sign, so a value may hold more of them: `--package=/a=b` gives
    // the name `--package` and the value `/a=b`. Without one `find` answers `npos`, and `substr`
    // then takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    // The options listed by name are those `setValue` converts; the text options are recognised by
    // `textOption` having a place for them. The two functions have to agree with this test: a name
    // let through here that has neither a branch in `setValue` nor a place in `textOption` would
    // end in a write through a null pointer. A new converted option therefore goes both here and
    // into `setValue`, and into `usage`.
    if (name != "--frames" && name != "--snapshot-every" && name != "--log-level" &&
        name != "--soak" && name != "--stage" && !textOption(name)) {
      error = "unknown option " + name;
      return false;
    }
    // `insert` answers false in `second` when the name is already there. The form of the option
    // does not matter: `--seed 1 --seed=2` is a repeat.
    if (!seen.insert(name).second) {
      error = "option " + name + " is given twice";
      return false;
    }
    // Concerns the form with a space, where the value is the next argument and there may be none.
    // `--frames=` passes this test with an empty value, which `setValue` refuses.
    if (equals == std::string::npos && index + 1 >= argc) {
      error = "option " + name + " needs a value";
      return false;
    }
    // The increment runs only in the form without an equals sign, and takes the value's argument
    // out of the loop's way. The next argument is taken whatever it looks like, so `--frames
    // --soak` reads `--soak` as the number of frames and is refused for not being one. The test
    // above guarantees that the argument exists.
    const std::string value =
        equals != std::string::npos ? argument.substr(equals + 1) : std::string(argv[++index]);
    if (!setValue(name, value, error))
      return false;
  }
  // Stands after the loop so that the order of the options makes no difference. What counts is
  // that the option was given, not its value: `--frames 0 --soak 600` is refused too. The rule
  // does not touch `--seed`, `--clock` or `--stage`.
  if (seen.count("--soak") && (seen.count("--script") || seen.count("--frames"))) {
    error = "--soak plays at random for its own frames: no --script or --frames with it";
    return false;
  }
  // One way only: `--snapshot` without `--snapshot-every` is accepted and the interval keeps its
  // default.
  if (seen.count("--snapshot-every") && !seen.count("--snapshot")) {
    error = "--snapshot-every needs --snapshot";
    return false;
  }
  return true;
}

// Gives the address of the field that keeps a text option's value, or null for other names.
// `parse` uses it as a test of whether the name exists, `setValue` as the place to write, so one
// entry here makes a new text option known to both. The pointer leads into this object.
std::string* HostOptions::textOption(const std::string& name) {
  if (name == "--package")
    return &packageDir_;
  if (name == "--writable")
    return &writableDir_;
  if (name == "--script")
    return &scriptPath_;
  if (name == "--clock")
    return &clockText_;
  if (name == "--seed")
    return &seedText_;
  if (name == "--snapshot")
    return &snapshotDir_;
  return nullptr;
}

// Stores one value under a name `parse` has already accepted. Every named branch returns on its
// own, with the field set or with `error` telling what is accepted and quoting the value, so what
// reaches the end is a text option. The tests against 0 read the field after it was written:
// `--soak 0` puts 0 there and is then refused.
bool HostOptions::setValue(const std::string& name, const std::string& value, std::string& error) {
  if (name == "--frames") {
    // Uses the default cap, kMaxFrames, and takes 0, unlike the two other frame counts.
    if (parseFrameCount(value, frames_))
      return true;
    error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not \"" +
            value + "\"";
    return false;
  }
  if (name == "--snapshot-every") {
    // An interval of 0 would name no frame, hence the second test; 1 stands for a picture after
    // each frame.
    if (parseFrameCount(value, snapshotEvery_) && snapshotEvery_ > 0)
      return true;
    error = "--snapshot-every needs a whole number from 1 to " + std::to_string(kMaxFrames) +
            ", not \"" + value + "\"";
    return false;
  }
  if (name == "--stage") {
    // Borrows the frame parser with the largest `int` as its cap, so with 32 bits 2147483647
    // passes and 2147483648 is refused. Whether a stage of that number exists is not asked here;
    // `--stage 0` is a good number as far as parsing goes.
    if (parseFrameCount(value, stageId_, std::numeric_limits<int>::max()))
      return true;
    error = "--stage needs the whole number of a stage, not \"" + value + "\"";
    return false;
  }
  if (name == "--soak") {
    if (parseFrameCount(value, soakFrames_, kMaxSoakFrames) && soakFrames_ > 0)
      return true;
    error = "--soak needs a whole number of frames from 1 to " + std::to_string(kMaxSoakFrames) +
            ", not \"" + value + "\"";
    return false;
  }
  if (name == "--log-level") {
    if (parseLogLevel(value, logLevel_))
      return true;
    error = "--log-level needs note, warning or error, not \"" + value + "\"";
    return false;
  }
  // Reached with text options alone. An empty value is refused in the same words as a missing one,
  // so `--script=` and a final `--script` read alike to the user. Other checks of the content,
  // such as whether a clock or seed can be read, are not made here.
  if (value.empty()) {
    error = "option " + name + " needs a value";
    return false;
  }
  *textOption(name) = value;
  return true;
}

// Builds the help as one string with its own line breaks; nothing is printed here. The limits and
// defaults that come from constants are put in with `std::to_string`, so they follow a change of
// the constant. The rest is typed by hand, such as option names, level names, script commands and
// exit statuses, and has to be changed along with the code that gives them their meaning.
std::string HostOptions::usage(const std::string& program) {
  // The program's name is added first because that makes a `std::string`, to which the later
  // pieces can be added; two bare literals cannot be added with `+`. Neighbouring literals without
  // an operator are joined at compile time, so a number in the middle of the text needs a `+` on
  // both sides. Blanks inside the literals keep the second column in line.
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "Runs the game headless with a fixed step of 1/60 s and logs what it does: scene\n"
         "changes, every call the game makes to the host, and the game's own log lines, each\n"
         "line prefixed with its frame number.\n"
         "\n"
         "Options:\n"
         "  --frames N       run N frames (0 to " +
         std::to_string(kMaxFrames) +
         "). Without it\n"
         "                   the run lasts until the frame after the script's last event, or\n"
         "                   " +
         std::to_string(kDefaultFrames) +
         " frames without a script.\n"
         "  --package DIR    the package: the folder that holds \"Resources/\" (default: the\n"
         "                   built sample package).\n"
         "  --writable DIR   the writable folder where the game keeps its data (default: the\n"
         "                   user's data folder, $XDG_DATA_HOME/grimwarden or\n"
         "                   ~/.local/share/grimwarden). Created when missing.\n"
         "  --script FILE    an input script (below).\n"
         "  --clock TIME     starts the game's clock at a fixed time and moves it on by the\n"
         "                   frame step, so that a run replays exactly: seconds since the\n"
         "                   epoch (\"1514764800\") or local \"YYYY-MM-DD HH:MM:SS\" (default:\n"
         "                   the system clock).\n"
         "  --seed N         seeds the game's random source (0 to 4294967295; default: seeded\n"
         "                   from the clock, and the seed is logged).\n"
         "  --snapshot DIR   writes a PNG picture of the running scene (800 x 480, one pixel\n"
         "                   a design unit) after every N-th frame (frames N, 2N, ...), as\n"
         "                   DIR/frame-NNNNNN.png. The folder is made when missing.\n"
         "  --snapshot-every N  frames between two pictures (1 to " +
         std::to_string(kMaxFrames) + "; default " + std::to_string(kDefaultSnapshotEvery) +
         ").\n"
         "  --stage ID       starts the stage of that CrossInfo id once the start-up has run,\n"
         "                   as the script's stage step does; a stage the package cannot\n"
         "                   play (no such stage, or no map of its first section) ends the\n"
         "                   run with a message and exit status 2.\n"
         "  --soak N         plays N frames at random from the launch (taps, mostly on the\n"
         "                   running scene's buttons, the battle's controls, the back key,\n"
         "                   background and foreground, the Java side's answers, stage\n"
         "                   starts) and checks the game's rules after every frame: one\n"
         "                   scene runs, no balance below 0, no dialog open twice, no\n"
         "                   battle running under a prompt or the pause dialog, nothing\n"
         "                   of a battle left after it, the databases' integrity after each\n"
         "                   battle and at the end. The first rule broken ends the run with\n"
         "                   exit status 3, its frame, the seed and the last inputs, and a\n"
         "                   picture. The same --seed (and --clock) replays the same run.\n"
         "  --log-level L    shows the game's log lines of level L and above: note (every\n"
         "                   line, the default), warning or error. The host's own lines and\n"
         "                   the frame prefix stay; each message stays one line.\n"
         "  --help, -h       this text.\n"
         "\n"
         "Input script: one event a line, \"FRAME COMMAND [ARGUMENTS]\", where FRAME is the\n"
         "frame number (0 is the first frame after the launch) before which the event takes\n"
         "place. Events of one frame run in the order written. Blank lines and lines starting\n"
         "with \"#\" are skipped. The script is text: UTF-8 without a byte-order mark.\n"
         "Commands:\n"
         "  background       the app goes to the background.\n"
         "  foreground       the app comes back to the front.\n"
         "  back             the back key is pressed and released.\n"
         "  tap X Y          a touch goes down and up at (X, Y) of the 800 x 480 design\n"
         "                   screen, counted from its lower left corner; X and Y are\n"
         "                   decimal numbers such as 400 or 12.5.\n"
         "  snapshot         a picture of the running scene before the frame's step, as\n"
         "                   DIR/mark-NNNNNN.png (needs --snapshot).\n"
         "  native NAME [ARGUMENTS]  the Java side calls the game's native NAME with the\n"
         "                   arguments (numbers, true or false, or texts), for example\n"
         "                   \"native sendLocalLanguage 2\", \"native paySuccess\",\n"
         "                   \"native videoPlayOver true\" or\n"
         "                   \"native receiveReward 2,100;1,5000\". A field in double quotes\n"
         "                   may hold blanks (\"\" is an empty text; \\\" a quote, \\\\ a\n"
         "                   backslash): native updateNavicat \"UPDATE ... # ...\" 3.\n"
         "                   The natives: paySuccess, payFail, shareSuccess, shareFail,\n"
         "                   videoPlayOver WATCHED, sendTodayVieoOver OVER, resumeSound,\n"
         "                   setSound ON SWITCHES, sendLocalLanguage N, sendLocalCountry\n"
         "                   TEXT, setSkuDetails PRODUCTS, receiveReward REWARDS, leader\n"
         "                   NAMES EXTRA, updateNavicat SQL VERSION, getUMengVersion (its\n"
         "                   answer is logged),\n"
         "                   getGoods ORDER, callReportDScore OK, isShowKTTip SHOW,\n"
         "                   httpResponseMsg TEXT, downloadFinished N, setPushGift ID,\n"
         "                   deepLink TEXT. Each runs at the start of its frame's step.\n"
         "  request pay SDK_ID PAY_TYPE | request video | request share\n"
         "                   the request a buy, video or share button makes; its result\n"
         "                   (after a paySuccess, videoPlayOver or shareSuccess line, ...)\n"
         "                   is logged as \"host: the pay request succeeded\".\n"
         "  request ammo     the buy prompt a gun out of bullets opens in battle (20\n"
         "                   diamonds, or a video where videos are offered); a purchase\n"
         "                   through it is logged as \"host: the ammo request succeeded\".\n"
         "  request download the walk over the resource packs starts: the Java side is asked\n"
         "                   to download the first pack not yet downloaded (its report is\n"
         "                   \"native downloadFinished 1\", or 0 for a failure); \"host: no\n"
         "                   resource pack is due\" when none is left.\n"
         "  request news KIND VALUE\n"
         "                   the news banner's player line of that kind and number, as the\n"
         "                   rules announce it (11 12: a PVP place of 12; 100 5: the world\n"
         "                   boss in 5 minutes); whole numbers.\n"
         "  request banner   one of the news banner's 15 s checks after 120 s without a\n"
         "                   simulated line: a simulated line shows (after a waiting player\n"
         "                   line).\n"
         "  request cdkey CODE\n"
         "                   the redeem-code dialog's request for the code (1 to 13\n"
         "                   characters): the network wait shows until the server's reply\n"
         "                   (\"native httpResponseMsg\" with a checkCDkey reply), whose\n"
         "                   reward records are logged (\"host: the cdkey request succeeded:\n"
         "                   ...\"); without a reply it fails after 10 s with \"NETERROR\".\n"
         "  clock SECONDS    the game's fixed clock moves on by SECONDS (a decimal number;\n"
         "                   negative sets it back), as a phone's clock set forward: 86400\n"
         "                   is the next day. Refused without --clock.\n"
         "  type TEXT        the text (quote it to hold blanks) typed into the text field\n"
         "                   whose keyboard a tap opened, then its return key; refused\n"
         "                   when no field is being edited.\n"
         "  screen NAME      a developer's look at a cell or dialog that no game screen\n"
         "                   opens yet, over the running scene, in place of the one opened\n"
         "                   before: TopCell (the title bar), MarketCell (the mall strip),\n"
         "                   LoadingNetDialog (the network wait; it takes the touches),\n"
         "                   TipsPoint (the red dot), ItemDetails (a reward cell held down,\n"
         "                   its details above it), TestLayer (the figure put together\n"
         "                   from part armatures), WinDialog (the victory of the stage\n"
         "                   in play, settling it; over a battle), SettlementFailDialog\n"
         "                   (the stage-failed dialog; over a battle), DrawDialog (the\n"
         "                   card draw), ReadyLayer1 to ReadyLayer6 (the battle\n"
         "                   preparation screen of that kind, pushed as a scene; kinds\n"
         "                   1 to 5 as after a gift pack), ReadyLayer5Spent (the PVP one\n"
         "                   after the day's fights), MapLayerNew (the simpler story map,\n"
         "                   pushed as a scene), MapBackground (chapter 1's page),\n"
         "                   StageIcon (an ordinary and a boss stage icon), RuleDialog1\n"
         "                   to RuleDialog5 (the rules of the arena, the roulette, the\n"
         "                   endless mode, the treasure boxes, the world boss), or none\n"
         "                   (takes it away). Other names are refused.\n"
         "  stage ID         a developer's start of a stage's battle: the battle in play is\n"
         "                   left, the lobby comes back and the stage of that CrossInfo id\n"
         "                   (a whole number such as 11) starts from it behind the loading\n"
         "                   screen. An id that names no stage is refused at that frame,\n"
         "                   as is any stage while a battle loads.\n"
         "  section ID       a developer's move of the battle in play to the map section of\n"
         "                   that CrossmapInfo id (a whole number such as 10) through the\n"
         "                   section slide, as a portal leads off; refused while no battle\n"
         "                   runs and for an id that names no section.\n"
         "  drop ID          a developer's roll of the drop table of that id (a whole number\n"
         "                   such as 1) at the character of the battle in play: three draws\n"
         "                   fall as props from the top of its box, and the log tells how\n"
         "                   many dropped; refused while no battle runs.\n"
         "  shoot ID ANGLE SPEED [enemy]\n"
         "                   a developer's shot of bullet kind ID (a BulletInfo id) at ANGLE\n"
         "                   degrees (0 to the right, counter-clockwise) and SPEED units per\n"
         "                   1/60 s, range 1200, by the character of the battle in play or,\n"
         "                   with \"enemy\", by the visible enemy nearest to it; refused while\n"
         "                   no battle runs, for an unknown kind or without an enemy in sight.\n"
         "  hash             logs a hash of the battle in play before the frame's step:\n"
         "                   \"host: battle hash HEX\" (16 hexadecimal digits) of its actors,\n"
         "                   clock, counters and the save's balances and items, or \"host:\n"
         "                   battle hash none\" outside a battle. With --clock and --seed\n"
         "                   fixed, a replay logs the same hashes in every build.\n"
         "  hold X Y FRAMES  a touch goes down at (X, Y) of the design screen, as tap counts\n"
         "                   it, stays down for FRAMES frames (a whole number from 1) and is\n"
         "                   lifted there before frame FRAME + FRAMES; each hold is a touch\n"
         "                   of its own, so held on the battle's joystick it steers the\n"
         "                   character meanwhile.\n"
         "  down ID X Y      touch ID (a whole number from 0 to 9) goes down at (X, Y) of\n"
         "                   the design screen, as tap counts it, and stays down until its\n"
         "                   up or cancel; each ID is a finger of its own, so the joystick\n"
         "                   and a held button can be driven together. Touch 0 is the\n"
         "                   phone's first finger, the one taps use (and the only one a\n"
         "                   paged view follows): no tap may come while it is down.\n"
         "  move ID X Y      touch ID, down, moves to (X, Y).\n"
         "  up ID            touch ID is lifted where it is.\n"
         "  cancel ID        the system cancels touch ID where it is (as an incoming call\n"
         "                   does).\n"
         "  drag ID X1 Y1 X2 Y2 FRAMES\n"
         "                   touch ID goes down at (X1, Y1) and moves one step a frame to\n"
         "                   (X2, Y2), which it reaches before frame FRAME + FRAMES (a whole\n"
         "                   number from 1); it stays down there until its up or cancel,\n"
         "                   which may also end the drag early. When the script is read, a\n"
         "                   touch may go down only while it is up, and move, be lifted or\n"
         "                   cancelled only while it is down; a move while a drag moves it\n"
         "                   is refused.\n"
         "  press NAME       a developer's press of a battle button the battle screen does\n"
         "                   not show yet: press jump (the jump button), press gun (the\n"
         "                   weapon button: the other equipped gun), press fire (the fire\n"
         "                   button, held until release fire), press knife (a knife\n"
         "                   strike), press grenade (a grenade taken up, held until release\n"
         "                   grenade throws it), press skill (the big skill). Refused while\n"
         "                   no battle runs and for any other name.\n"
         "  release NAME     lets go of a held battle button: release fire, release grenade.\n"
         "                   Refused while no battle runs and for any other name.\n"
         "  sp N             the battle's character gains N skill points (a decimal number;\n"
         "                   negative takes them), within its bar's rules. Refused while no\n"
         "                   battle runs.\n"
         "  skin ID          a developer's grant of skin ID (a UserSkinInfo id whose family\n"
         "                   row the save keeps, such as 1110 to 1160), worn through the\n"
         "                   skin service: the next battle's character carries its figure,\n"
         "                   buffs and big skill. Refused for an id that names no such skin.\n"
         "  equip SLOT GUN BULLETS\n"
         "                   a developer's purchase of gun GUN (a GunInfo id) into gun slot\n"
         "                   SLOT (1 or 2), owned, with BULLETS in its reserve (at most its\n"
         "                   cap): the next battle's character holds it, its clip what the\n"
         "                   reserve holds beyond whole clips; gun 0 empties the slot.\n"
         "                   Refused for another slot, a gun id without a gun or the gun of\n"
         "                   the other slot. Slot 5 takes a wingman instead: GUN is its\n"
         "                   WingmanInfo id (0 none), which the next battle's character flies\n"
         "                   (BULLETS is not used); refused for an id without a wingman.\n"
         "  strike DAMAGE    a developer's gun hit of the character's for DAMAGE (a whole\n"
         "                   number) on the living enemy in view nearest to it, by the\n"
         "                   enemy's own rules (spread, digits, bar, death). Refused while no\n"
         "                   battle runs; nothing is struck without an enemy in view.\n"
         "  volley ID        the living enemy in view nearest to the character fires the\n"
         "                   FiredBulletsInfo row ID (a whole number) as its attacks do; the\n"
         "                   stage's triggers fire the bullets. Refused while no battle runs\n"
         "                   and for a row that does not exist; nothing is fired without an\n"
         "                   enemy in view.\n"
         "  outcome win|die  the level scripts' win of the battle in play (its celebration,\n"
         "                   then the victory dialog), or the character's death with what the\n"
         "                   lose rule opens (the revival offer, or the lost stage). Refused\n"
         "                   while no battle runs.\n"
         "  stick follow|fixed  the battle's joystick as the floating stick (hidden at rest,\n"
         "                   it comes to where a touch goes down near it) or as the fixed\n"
         "                   one the game makes. Refused while no battle runs.\n"
         "Example:\n"
         "  120 background\n"
         "  180 foreground\n"
         "\n"
         "The run ends after its frames, or after the frame in which the game asks the Java\n"
         "side to end the app (the quit dialog's \"Quit\" button), as the phone closes it.\n"
         "request, screen, stage, section, press and drop are developer's steps: they\n"
         "reach the game's state directly, as no input of a phone can. Once start-up has\n"
         "stopped (a save file that cannot be opened) there is no game state for them: the\n"
         "first such step is refused with a line saying so, and the run ends there with\n"
         "exit status 1.\n"
         "The other commands still play on the failure screen. A developer's step the game\n"
         "refuses (a stage, section, button, bullet kind, volley, gun or wingman it does not\n"
         "know, or a battle's step while no battle runs) ends the run after its line with\n"
         "exit status 2; one that finds nothing to act on (no enemy in sight) does not.\n"
         "\n"
         "Exit status: 0 for a clean run; 1 when the game did not launch, its start-up\n"
         "stopped (a save file that cannot be opened; the frames still run, up to a\n"
         "developer's step) or the run stopped on an unexpected error; 2 when nothing could\n"
         "run: bad options, a clock or seed that cannot be read, a script that cannot be\n"
         "read or parsed, a missing package or a writable folder that cannot be made; or a\n"
         "developer's step the game refused; 3 when a soak run found a rule broken.\n";
}
