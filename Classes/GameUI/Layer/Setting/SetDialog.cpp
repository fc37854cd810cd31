/*
 * Serves both as the settings box and as the pause box of a running battle, with playTimeLine
 * choosing the face. Each on/off switch plays the click, changes and saves its value, and has
 * checkControl redraw the button. Music and effects live in static flags of SoundService, manual
 * aiming is read back from the save, and language_ holds the language found at loading. Closing
 * removes the dialog and resumes a battle if one runs; changing the language or leaving the battle
 * lets the dialog go with its scene instead.
 */
#include "GameUI/Layer/Setting/SetDialog.h"

#include <cstring>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "GameUI/Layer/Setting/AboutDialog.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

// The two sound keys hold 1 for off and 0 for on, while "handAiming" holds 1 for on.
constexpr const char* kMusicKey = "SoundMute";
constexpr const char* kEffectKey = "EffectMute";
constexpr const char* kHandAimingKey = "handAiming";
constexpr const char* kLanguageKey = "language";

// Plays the button click; answers its audio id (-1 when none started).
int click() {
  return SoundService::getInstance()->playEffect("zy_button", false);
}

// Saves a switch's key at once; a refused write is logged, the live switch still changes.
void save(int value, const char* key) {
  if (!DictionaryDao::getInstance()->setValue(value, key, true))
    LOG_ERROR("settings: \"%s\" could not be saved", key);
}

// The battle's character, or null while no battle runs.
UserRole* battleRole() {
  GameService* game = GameService::getInstance();
  // Without a battle the role is not asked for at all; a role of another type also gives null, so
  // callers need only one test.
  return game->getGameing() ? dynamic_cast<UserRole*>(game->getUserRole()) : nullptr;
}

void addOverlay(engine::Node* dialog, const char* name) {
  if (dialog)
    SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2(0, 0));
}

}  // namespace

const SetDialog::Members& SetDialog::members() {
  static const Members table = {{"closeControl", &SetDialog::closeControl_},
                                {"musicControl", &SetDialog::musicControl_},
                                {"soundControl", &SetDialog::soundControl_},
                                {"manualControl", &SetDialog::manualControl_},
                                {"goControl", &SetDialog::goControl_},
                                {"languageControl", &SetDialog::languageControl_},
                                {"closeNode", &SetDialog::closeNode_}};
  return table;
}

const SetDialog::Selectors& SetDialog::selectors() {
  static const Selectors table = {
      {"onClose", &SetDialog::onClose},      {"onMusic", &SetDialog::onMusic},
      {"onSound", &SetDialog::onSound},      {"onManual", &SetDialog::onManual},
      {"onAbout", &SetDialog::onAbout},      {"onGo", &SetDialog::onGo},
      {"onReturn", &SetDialog::onReturn},    {"onContinue", &SetDialog::onContinue},
      {"onLanguage", &SetDialog::onLanguage}};
  return table;
}

int SetDialog::nextLanguage(int current) {
  // A two-way switch: from Chinese to 0, and from any other value to Chinese.
  return current == LanguageService::kChinese ? 0 : LanguageService::kChinese;
}

void SetDialog::playTimeLine(EM_SETDIALOG_TIMELINE face) {
  // A face other than these two leaves the name null, and no timeline is run.
  const char* timeline = nullptr;
  if (face == EM_SETDIALOG_TIMELINE_SET) {
    timeline = "tlSet";
  } else if (face == EM_SETDIALOG_TIMELINE_SUSPEND) {
    timeline = "tlSuspend";
  }
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (!timeline || !manager)
    return;
  manager->runAnimationsForSequenceNamed(timeline);
}

void SetDialog::checkControl(int kind) {
  const bool all = kind == EM_SETDIALOG_CONTROL_ALL;
  // Both sound flags are true while their sound is on, so they are passed unchanged as the "on" of
  // the button. Call this after a change: it draws the current state and keeps none itself.
  if (all || kind == EM_SETDIALOG_CONTROL_MUSIC)
    setControlButtonBG(musicControl_.get(), SoundService::mute);
  if (all || kind == EM_SETDIALOG_CONTROL_SOUND)
    setControlButtonBG(soundControl_.get(), SoundService::effectMute);
  if (all || kind == EM_SETDIALOG_CONTROL_MANUAL)
    setControlButtonBG(manualControl_.get(), handAimingOn());
}

void SetDialog::setControlButtonBG(engine::ControlButton* button, bool on) {
  if (!button)
    return;
  using State = engine::Control::State;
  // All four states get the picture, or the button would show the old one while pressed or
  // disabled. Each state has a sprite of its own.
  for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED})
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(on ? kOnPicture : kOffPicture),
                                        state);
}

void SetDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // onLanguage works out the next language from this value, so it has to be read before the button
  // can be pressed.
  language_ = LanguageService::getInstance()->getLanguage();
  showLanguage(language_);
  checkControl(EM_SETDIALOG_CONTROL_ALL);
}

void SetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void SetDialog::onExit() {
  // Undone before the base class leaves, so that the manager no longer calls a dialog that is out
  // of the scene; onEnter sets it again.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  DialogLayer::onExit();
}

bool SetDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void SetDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void SetDialog::completedAnimationSequenceNamed(const char* name) {
  // Other timelines can end here too, such as the one of a face, and must leave the dialog in
  // place.
  if (name && std::strcmp(name, kClosingTimeline) == 0)
    removeSelf();
}

void SetDialog::onMusic(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  SoundService* sound = SoundService::getInstance();
  // True means the music is on. Turning it off therefore clears the flag and saves 1, and turning
  // it on sets the flag and saves 0.
  if (SoundService::mute) {
    SoundService::mute = false;
    save(1, kMusicKey);
    sound->pauseBackGroundMuisc();
  } else {
    SoundService::mute = true;
    save(0, kMusicKey);
    if (!GameService::getInstance()->getGameing())
      sound->resumeSound();  // in a battle the track comes back when the battle resumes
  }
  engine::log("settings: music %s", SoundService::mute ? "on" : "off");
  checkControl(EM_SETDIALOG_CONTROL_MUSIC);
}

void SetDialog::onSound(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Played before the flag changes, and its id is kept: when the effects go off, this sound has to
  // be stopped as well.
  const int pressClick = click();
  if (SoundService::effectMute) {
    SoundService::effectMute = false;
    save(1, kEffectKey);
    SoundService* sound = SoundService::getInstance();
    sound->stopAllEffect();
    // The playing table keeps the first start of a file only: while an earlier click still
    // plays, this press's click is not in it and is stopped by its own id.
    if (pressClick != SoundService::kNoSound)
      sound->stopEffect(pressClick);
  } else {
    SoundService::effectMute = true;
    save(0, kEffectKey);
  }
  engine::log("settings: effects %s", SoundService::effectMute ? "on" : "off");
  checkControl(EM_SETDIALOG_CONTROL_SOUND);
}

void SetDialog::onManual(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  const bool on = !handAimingOn();
  save(on ? 1 : 0, kHandAimingKey);
  // Only a running battle has a role to tell; otherwise the saved value is the whole change. The
  // event is sent just for switching on during a battle.
  if (UserRole* role = battleRole()) {
    role->setHandAiming(on);
    if (on)
      JniService::onEventOneByOne(kManualAimingEvent, "Manual_on", "0", "", "");
  }
  engine::log("settings: manual aiming %s", on ? "on" : "off");
  checkControl(EM_SETDIALOG_CONTROL_MANUAL);
}

void SetDialog::onLanguage(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;  // the guard stays set: the dialog goes with the replaced scene
  click();
  const int language = nextLanguage(language_);
  showLanguage(language);
  // The language is set and saved before the logo screen is created, so that screen starts in the
  // new one. language_ keeps the old value, as the dialog goes with the replaced scene.
  LanguageService::getInstance()->setLanguage(language);
  save(language, kLanguageKey);
  WorldMessageManager* news = WorldMessageManager::getInstance();
  news->closeWorldMessage();
  news->cleanAllMessage();
  GuideService::getInstance()->endGuide();
  GameService* game = GameService::getInstance();
  if (game->getGameing()) {
    // The battle is torn down as leaving it does, so that nothing of it outlives its scene.
    game->destroy(true);
    UiService::getInstance()->cleanUIData();
  }
  engine::log("settings: the language is now %d; the game restarts at its logo", language);
  LogoLayer* logo = LogoLayer::create();
  if (!logo) {
    LOG_ERROR("settings: the logo screen could not be made after the language change");
    return;
  }
  SceneManager::getInstance()->replaceScene(logo);
}

void SetDialog::onAbout(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  addOverlay(AboutDialog::createInstance(), AboutDialog::kOverlayName);
}

void SetDialog::onGo(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  addOverlay(ExchangeDialog::createInstance(EM_EXCHANGEDIALOG_CDKEY), ExchangeDialog::kOverlayName);
}

void SetDialog::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // A repeated press stops here, so the battle is left only once.
  if (!beginClick())
    return;  // the dialog goes with the battle scene
  click();
  GameService::getInstance()->exitWar();
}

void SetDialog::onContinue(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  closeAndResume();
}

void SetDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  click();
  closeAndResume();
}

void SetDialog::closeAndResume() {
  // From here on no member is used, only singletons and locals, so the rest still works when the
  // removal frees the dialog.
  removeSelf();
  GameService* game = GameService::getInstance();
  if (!game->getGameing())
    return;
  game->setPause(false, true);
  engine::log("settings: the battle resumes");
  // Music switched on during the battle was left paused by onMusic and comes back here.
  if (SoundService::mute)
    SoundService::getInstance()->resumeSound();
}

void SetDialog::showLanguage(int language) {
  if (!languageControl_)
    return;
  const bool chinese = language == LanguageService::kChinese;
  // The button carries a mark for each of the two languages, and one is shown while the other is
  // hidden: any value but Chinese shows the English one.
  if (engine::Node* tag = languageControl_->getChildByTag(kChineseTag))
    tag->setVisible(chinese);
  if (engine::Node* tag = languageControl_->getChildByTag(kEnglishTag))
    tag->setVisible(!chinese);
}

bool SetDialog::handAimingOn() {
  return DictionaryDao::getInstance()->findIntValue(kHandAimingKey) != 0;
}
