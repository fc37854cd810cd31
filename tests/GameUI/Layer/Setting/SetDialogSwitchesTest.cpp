// The settings dialog's three switches: what each press saves, what it changes live in the
// lobby and in a paused battle, and the pictures that show each switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Setting/SetDialogFixture.h"
#include "Util/GameClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

using set_dialog_test::EventType;

// Presses the music, effects and manual aiming switches and compares the saved number, the live
// state, the sounds playing and the picture on the button. The two sound flags read the other way
// round from their names: true means the sound is on, while the saved number is 1 for off. Manual
// aiming is saved directly, 1 for on. The table tests run their rows within one fixture, so each
// row sets its own starting state before showing the dialog and clears the scene at its end.
class SetDialogSwitchesTest : public set_dialog_test::SetDialogFixture {
 protected:
  static int saved(const char* key) { return DictionaryDao::getInstance()->findIntValue(key); }
  static void save(int value, const char* key) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }
  // The picture the switch shows in the state.
  static std::string picture(engine::ControlButton* control,
                             engine::Control::State state = engine::Control::State::NORMAL) {
    // A state with no background sprite yields an empty name instead of a null dereference.
    engine::Scale9Sprite* background = control->getBackgroundSpriteForState(state);
    return background ? background->getResourceName() : std::string();
  }
  static int playing(const char* name) {
    return static_cast<int>(
        engine::AudioEngine::getInstance()->getPlayingCount(SoundService::getSoundName(name)));
  }
  // Counts the recorded onEventNew calls whose first argument reads as the manual aiming event
  // number. The emptiness test comes first because front() needs an argument to exist.
  static int manualAimingReports() {
    int reports = 0;
    for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
      if (call.method.methodName == "onEventNew" && !call.arguments.empty() &&
          call.arguments.front().toText() == std::to_string(SetDialog::kManualAimingEvent))
        ++reports;
    }
    return reports;
  }
};

// One row of the music table. In "pause, on, then continue" the flag starts false, the press makes
// it true and saves 0, the music stays silent behind the pause, and continue starts it.
struct MusicCase {
  const char* what;
  bool inBattle;
  bool onBefore;
  const char* closeWith;  // "continue", "close" or none
  int saved;
  bool playingAtOnce;
  bool playingAfterClose;
};

TEST_F(SetDialogSwitchesTest, MusicPlaysAtOnceInTheLobbyAndInABattleOnlyWhenItResumes) {
  const std::vector<MusicCase> cases = {
      {"lobby, off", false, true, nullptr, 1, false, false},
      {"lobby, on", false, false, nullptr, 0, true, true},
      {"pause, on, then continue", true, false, "continue", 0, false, true},
      {"pause, on, then close", true, false, "close", 0, false, true},
      {"pause, off, then continue", true, true, "continue", 1, false, false},
  };
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(c.what);
    SoundService::mute = c.onBefore;
    // pausedBattle silences the music itself. A lobby row that starts switched off has to do it
    // here, since SetUp starts the music.
    if (c.inBattle)
      pausedBattle();
    else if (!c.onBefore)
      sound()->pauseBackGroundMuisc();
    SetDialog* dialog =
        showDialog(c.inBattle ? EM_SETDIALOG_TIMELINE_SUSPEND : EM_SETDIALOG_TIMELINE_SET);
    ASSERT_NE(dialog, nullptr);
    press(member(dialog, "musicControl"));
    EXPECT_EQ(saved("SoundMute"), c.saved);
    EXPECT_EQ(SoundService::mute, !c.onBefore);
    EXPECT_EQ(sound()->isBackgroundMusicPlaying(), c.playingAtOnce);
    EXPECT_EQ(picture(member(dialog, "musicControl")),
              c.onBefore ? SetDialog::kOffPicture : SetDialog::kOnPicture);
    // The lobby rows close nothing, so their last check repeats the state right after the press.
    if (c.closeWith)
      press(std::string(c.closeWith) == "continue" ? continueButton(dialog)
                                                   : member(dialog, "closeControl"));
    EXPECT_EQ(sound()->isBackgroundMusicPlaying(), c.playingAfterClose);
    frame();
    scene->removeAllChildren();
    // The game service is a singleton and would carry this battle into the next row, where
    // pausedBattle starts a new one.
    if (game()->getGameing())
      game()->destroy(true);
  }
}

TEST_F(SetDialogSwitchesTest, EffectsOffStopsThePlayingEffectsWithTheClickOfThatPress) {
  // With an earlier click still playing, the sound service's table holds that one, not the
  // click of the press that switches effects off.
  GameClock::setFixedMillis(1767952800000);
  const struct {
    bool earlierClick;
    const char* effect;  // a file of its own each round: a stopped start leaves its record
  } rounds[] = {{false, "alarm"}, {true, "rain"}};
  for (const auto& round : rounds) {
    const bool earlierClick = round.earlierClick;
    SCOPED_TRACE(earlierClick ? "after an earlier click" : "alone");
    // In the second round this undoes the press of the first, which left effects off.
    SoundService::effectMute = true;
    SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
    ASSERT_NE(dialog, nullptr);
    // Unless the effect has really started, the zero count after the press would prove nothing.
    ASSERT_NE(sound()->playEffect(round.effect, true), SoundService::kNoSound);
    if (earlierClick) {
      // The manual switch serves here for its click, as it leaves the effects switched on.
      press(member(dialog, "manualControl"));
      ASSERT_EQ(playing("zy_button"), 1);
      GameClock::advanceMillis(SoundService::kRepeatMillis + 1);  // past the repeat window
    }
    press(member(dialog, "soundControl"));
    EXPECT_FALSE(SoundService::effectMute);
    EXPECT_EQ(saved("EffectMute"), 1);
    EXPECT_EQ(playing(round.effect), 0);
    EXPECT_EQ(playing("zy_button"), 0) << "the press's own click stops too";
    // Switching effects off must leave the background music alone.
    EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
    EXPECT_EQ(picture(member(dialog, "soundControl")), SetDialog::kOffPicture);
    scene->removeAllChildren();
    GameClock::advanceMillis(2000);
    frames(70);  // every sound of this round has ended
  }
  GameClock::useSystemClock();
}

TEST_F(SetDialogSwitchesTest, EffectsOnAgainIsSavedAndShown) {
  // Starts from off, so the first picture shows that the dialog draws the state it finds, and the
  // press then shows the way back to on.
  SoundService::effectMute = false;
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(picture(member(dialog, "soundControl")), SetDialog::kOffPicture);
  press(member(dialog, "soundControl"));
  EXPECT_TRUE(SoundService::effectMute);
  EXPECT_EQ(saved("EffectMute"), 0);
  EXPECT_EQ(picture(member(dialog, "soundControl")), SetDialog::kOnPicture);
}

// One row of the manual aiming table. Here the picture follows the saved value directly, and a
// report is expected just when aiming is turned on in a battle.
struct ManualCase {
  const char* what;
  bool inBattle;
  int savedBefore;
  int savedAfter;
  int reports;
};

TEST_F(SetDialogSwitchesTest, ManualAimingOnInABattleTellsTheCharacterAndReportsOnce) {
  const std::vector<ManualCase> cases = {
      {"battle, on", true, 0, 1, 1},
      {"battle, off", true, 1, 0, 0},
      {"lobby, on", false, 0, 1, 0},
      {"lobby, off", false, 1, 0, 0},
  };
  for (const ManualCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The recording host keeps its calls, so reports of an earlier row would be counted again
    // without this.
    engine::jni::JniHelper::getRecordingHost()->clearCalls();
    save(c.savedBefore, "handAiming");
    if (c.inBattle) {
      pausedBattle();
      // The character starts in step with the saved value. Otherwise its state could be right
      // after the press without the press having changed it.
      role->setHandAiming(c.savedBefore != 0);
    }
    // The lobby rows show the pause face as well, so what sets them apart from the battle rows is
    // the battle, not the face.
    SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
    ASSERT_NE(dialog, nullptr);
    press(member(dialog, "manualControl"));
    EXPECT_EQ(saved("handAiming"), c.savedAfter);
    if (c.inBattle) {
      EXPECT_EQ(role->getHandAiming(), c.savedAfter != 0);
    }
    EXPECT_EQ(manualAimingReports(), c.reports);
    EXPECT_EQ(picture(member(dialog, "manualControl")),
              c.savedAfter ? SetDialog::kOnPicture : SetDialog::kOffPicture);
    scene->removeAllChildren();
    if (game()->getGameing())
      game()->destroy(true);
  }
}

// A kind passed to checkControl and the switches it should redraw: 0 takes all three, 1 to 3 take
// one each, and 4 takes none.
struct CheckCase {
  int kind;
  bool music;
  bool sound;
  bool manual;
};

TEST_F(SetDialogSwitchesTest, CheckControlRedrawsOnlyTheSwitchesOfItsKind) {
  const std::vector<CheckCase> cases = {{0, true, true, true},
                                        {1, true, false, false},
                                        {2, false, true, false},
                                        {3, false, false, true},
                                        {4, false, false, false}};
  using State = engine::Control::State;
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // All three switches are on while the dialog is built, so their pictures start as on.
    SoundService::mute = true;
    SoundService::effectMute = true;
    save(1, "handAiming");
    SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
    ASSERT_NE(dialog, nullptr);
    // The values change without a press, so the pictures are out of date until checkControl runs.
    // With kind 2 the effects switch turns to the off picture and the other two keep the on
    // picture.
    SoundService::mute = false;
    SoundService::effectMute = false;
    save(0, "handAiming");
    dialog->checkControl(c.kind);
    const struct {
      const char* member;
      bool redrawn;
    } switches[] = {
        {"musicControl", c.music}, {"soundControl", c.sound}, {"manualControl", c.manual}};
    for (const auto& s : switches) {
      const std::string expected = s.redrawn ? SetDialog::kOffPicture : SetDialog::kOnPicture;
      // The picture is looked up per control state, so a redraw that missed one of the four would
      // leave the old picture there.
      for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED})
        EXPECT_EQ(picture(member(dialog, s.member), state), expected) << s.member;
    }
    scene->removeAllChildren();
  }
}

}  // namespace
