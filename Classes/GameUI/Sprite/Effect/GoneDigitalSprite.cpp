/*
 * Shows combat words and damage numbers in three ways. Plain numbers pop, drift up and go back to
 * a stock that loadTex fills and create draws from. The stacking kinds stand in a column kept by a
 * register of sprites and counts, where a repeat raises the count and restarts the display time.
 * Other sprites float once and leave. loadTex opens the stock for a battle, and deleteDigital
 * empties both the stock and the register and closes it.
 */
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/UtilMath.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

using Register = std::vector<std::pair<engine::RefPtr<GoneDigitalSprite>, int>>;

Register& digitalCount() {
  static auto* entries = new Register();  // lives as long as the process
  return *entries;
}

// Plain numbers that left the battle, waiting to show the next one.
std::vector<engine::RefPtr<GoneDigitalSprite>>& idlePlainNumbers() {
  static auto* idle = new std::vector<engine::RefPtr<GoneDigitalSprite>>();  // as the register
  return *idle;
}

// Whether ended plain numbers are kept: from a battle's loading to its end, so that a number
// ending while the battle's screen is torn down goes with it.
bool& plainNumbersKept() {
  static bool kept = false;
  return kept;
}

// The character sheet of the stacked counters: 54 x 70 cells from "0" (":" follows "9").
constexpr const char* kCounterSheet = "ui/zhandou/warning_wave_number.png";
constexpr const char* kWordArmature = "beiji_zi";
// The plain numbers a battle's loading makes for its stock: more than a crowded screen shows at
// once (each lives 0.4 s), so that a battle's hits find one waiting instead of making one.
constexpr std::size_t kPlainNumbersStocked = 64;

// The kinds that share one sprite with a counter instead of showing a new sprite for each event.
[[nodiscard]] bool stackingKind(int type) {
  return type == GONE_HIT || type == GONE_HEADSHOT || type == GONE_EXECUTE;
}

// With this setting at 1 the stacking kinds float like the others and addDigitalCount refuses
// them.
[[nodiscard]] bool stackingSwitchedOff() {
  return PropertiesService::getInstance()->getIntDataForKey("banhao") == 1;
}

}  // namespace

// A plain number is taken from the stock when one waits there. A plain 0 skips the stock and is
// built new, and so is any number when the stock is empty.
GoneDigitalSprite* GoneDigitalSprite::create(int value, GoneType type, float x, float y) {
  if (type == GONE_NONE && value != 0) {
    if (GoneDigitalSprite* reused = reusedPlainNumber(value, x, y))
      return reused;
  }
  auto* sprite = new GoneDigitalSprite();
  sprite->autorelease();
  return sprite->init(value, type, x, y) ? sprite : nullptr;
}

bool GoneDigitalSprite::init(int value, GoneType type, float x, float y) {
  if (!SpriteBase::init())
    return false;
  type_ = type;
  // A value of 0 asks for the word of its kind, as in a hit without a number. For a plain number 0
  // is an ordinary value and is drawn as a digit.
  isWord_ = type == GONE_SPECIAL || (value == 0 && type != GONE_NONE);
  if (isWord_) {
    if (!makeWord(type))
      return false;
    y += 35.0f;
  } else {
    if (!makeNumber(value, type))
      return false;
    x += static_cast<float>(type == GONE_NONE ? UtilMath::getRandNumber(10, -30)
                                              : UtilMath::getRandNumber(30, -30));
    if (type != GONE_NONE)
      y += 30.0f;
  }
  if (stackingKind(type) && !stackingSwitchedOff()) {
    Register& entries = digitalCount();
    // The entry starts at 0 and addDigitalCount raises the first entry of the kind. If that is
    // this one, its count turns 1 and it has already been placed and given its actions. If an
    // older sprite took the count, this entry is still 0 and is dropped again.
    entries.emplace_back(this, 0);
    // Its effect is read from the register just below.
    static_cast<void>(addDigitalCount(type));
    if (entries.back().second > 0)
      return true;
    // A sprite of the kind already stood there and took the count (its maker did not ask
    // `addDigitalCount` first): this one floats instead of waiting in the register for ever.
    entries.pop_back();
  }
  setX(x);
  setY(y);
  setPosition(x, y);
  runLife();
  return true;
}

void GoneDigitalSprite::stockPlainNumbers() {
  std::vector<engine::RefPtr<GoneDigitalSprite>>& idle = idlePlainNumbers();
  idle.reserve(kPlainNumbersStocked);
  // They show on the battle's map layer.
  GameService::getInstance()->makeRoomOnMap(kPlainNumbersStocked);
  // Numbers already waiting count toward the 64, so with 10 idle 54 are made. If one cannot be
  // made the stock stays short and create builds the rest when needed.
  while (idle.size() < kPlainNumbersStocked) {
    auto sprite = engine::RefPtr<GoneDigitalSprite>::adopt(new GoneDigitalSprite());
    // Calls the base init and makeNumber directly, because this class's own init would also place
    // the number and start its life. The 0 is replaced when the number is handed out.
    if (!sprite->SpriteBase::init() || !sprite->makeNumber(0, GONE_NONE))
      return;
    sprite->makePlainLife();
    idle.push_back(std::move(sprite));
  }
}

GoneDigitalSprite* GoneDigitalSprite::reusedPlainNumber(int value, float x, float y) {
  std::vector<engine::RefPtr<GoneDigitalSprite>>& idle = idlePlainNumbers();
  if (idle.empty())
    return nullptr;
  // Handed out as `create` hands out a new one: autoreleased, held by nothing else.
  GoneDigitalSprite* sprite = idle.back().get();
  // The stock may hold the last reference, so one is taken before pop_back drops it.
  sprite->retain();
  sprite->autorelease();
  idle.pop_back();
  // As a new one starts: full size, visible, the value's text.
  sprite->setScale(1.0f);
  // The last showing left the label's parent scaled to 1.5, hence the size reset above; the text,
  // place and actions follow in the same order as for a new number.
  sprite->setVisible(true);
  sprite->numberLabel_->setString(std::to_string(value));
  x += static_cast<float>(UtilMath::getRandNumber(10, -30));
  sprite->setX(x);
  sprite->setY(y);
  sprite->setPosition(x, y);
  sprite->runPlainLife();
  return sprite;
}

bool GoneDigitalSprite::makeWord(GoneType type) {
  wordArmature_ = engine::Armature::create(kWordArmature);
  if (!wordArmature_)
    return false;
  addChild(wordArmature_);
  wordArmature_->getAnimation()->play(goneTypeWordMovement(type));
  counterLabel_ = engine::LabelAtlas::create("1", kCounterSheet, 54, 70, '0');
  if (!counterLabel_)
    return false;
  counterLabel_->setScale(0.6f);
  counterLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  // Stays hidden until upDataDigital finds a count above 1, so a first hit shows the bare word.
  counterLabel_->setVisible(false);
  counterLabel_->setPosition(135.0f, 20.0f);
  addChild(counterLabel_);
  return true;
}

bool GoneDigitalSprite::makeNumber(int value, GoneType type) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string text = std::to_string(value);
  if (type == GONE_NONE) {
    numberLabel_ = engine::LabelAtlas::create(
        text, dictionary->findInfoPathValue("GONEDIGITALSPRITELAB"), 21, 25, '0');
    if (!numberLabel_)
      return false;
    numberLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    numberLabel_->setScale(0.7f);
    addChild(numberLabel_);
    return true;
  }
  engine::Sprite* background =
      engine::Sprite::create(dictionary->findInfoPathValue("GONEDIGITALSPRITE1"));
  // A missing background is tolerated, while a missing label makes the whole sprite fail.
  if (background) {
    background->setScale(0.7f);
    addChild(background);
  }
  numberLabel_ = engine::LabelAtlas::create(
      text, dictionary->findInfoPathValue("GONEDIGITALSPRITELAB2"), 23, 33, '0');
  if (!numberLabel_)
    return false;
  numberLabel_->setScale(0.8f);
  addChild(numberLabel_);
  return true;
}

// Words grow for 0.2 s and shrink to 0.6 while fading for 0.3 s; numbers grow for 0.1 s and settle
// at 1.0. actionEnd then adds 0.2 s before the sprite leaves, 0.7 s and 0.6 s in all.
void GoneDigitalSprite::runLife() {
  if (isPlainNumber()) {
    runPlainLife();
    return;
  }
  const bool word = isWord_;
  runAction(engine::Sequence::create(
      engine::ScaleTo::create(word ? 0.2f : 0.1f, word ? 1.0f : 1.5f),
      engine::Spawn::create(engine::ScaleTo::create(0.3f, word ? 0.6f : 1.0f),
                            engine::FadeOut::create(0.3f)),
      engine::CallFunc::create([this] { actionEnd(); })));
}

// Builds the actions once per sprite, so a reused number runs the same objects again. The
// callbacks hold a bare pointer, so the actions the sprite owns do not keep it alive in return.
void GoneDigitalSprite::makePlainLife() {
  if (pop_)
    return;
  pop_ = engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.5f),
                                  engine::CallFunc::create([this] { scaleEnd(); }));
  // The zero offset is a placeholder that scaleEnd replaces before each run.
  rise_ = engine::MoveBy::create(0.2f, engine::Vec2());
  drift_ =
      engine::Sequence::create(rise_.get(), engine::CallFunc::create([this] { actionEnd1(); }));
}

void GoneDigitalSprite::runPlainLife() {
  makePlainLife();
  runAction(pop_.get());
}

void GoneDigitalSprite::scaleEnd() {
  const float rise = static_cast<float>(UtilMath::getRandNumber(50, 30));
  // Has to be set before drift_ starts, because drift_ was built around this same move.
  rise_->setOffset(engine::Vec2(0.0f, rise));
  runAction(drift_.get());
}

// Ends a floating sprite or a column entry. A floating one has no entry and goes straight to the
// delay; an entry is hidden and erased first, and then the ones below it close the gap.
void GoneDigitalSprite::actionEnd() {
  engine::RefPtr<GoneDigitalSprite> keep(this);  // the register may hold the last reference
  Register& entries = digitalCount();
  auto found = std::find_if(entries.begin(), entries.end(),
                            [this](const auto& entry) { return entry.first.get() == this; });
  if (found != entries.end()) {
    setVisible(false);
    entries.erase(found);
    // Must follow the erase, since places are counted from the entries that remain.
    upDataDigital();
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                     engine::CallFunc::create([this] { actionEnd1(); })));
}

void GoneDigitalSprite::actionEnd1() {
  // A plain number waits for the next one; the stock's reference keeps it past its parent.
  if (isPlainNumber() && getParent() && plainNumbersKept())
    idlePlainNumbers().emplace_back(this);
  // Comes after the stocking, as the parent may hold the only other reference.
  removeFromParent();
}

// Adds one to the standing sprite of that kind and shows it afresh. A false result means that none
// stands there, or that the kind does not stack, and the caller then has to create a sprite.
bool GoneDigitalSprite::addDigitalCount(GoneType type) {
  if (!stackingKind(type) || stackingSwitchedOff())
    return false;
  Register& entries = digitalCount();
  auto found = std::find_if(entries.begin(), entries.end(),
                            [type](const auto& entry) { return entry.first->getType() == type; });
  if (found == entries.end())
    return false;
  found->second += 1;
  GoneDigitalSprite* sprite = found->first.get();
  const std::vector<float> big = UiService::getInstance()->getBigScreenScale();
  // With no scale given both axes use 1, and with one value it serves both.
  const float bigX = big.size() > 0 ? big[0] : 1.0f;
  const float bigY = big.size() > 1 ? big[1] : bigX;
  // Also cancels the pending actionEnd, so each hit grants the sprite a full new run of 0.01 + 0.2
  // + 0.3 + 0.5 = 1.01 s.
  sprite->stopAllActions();
  sprite->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(0.01f, 0.6f), engine::FadeIn::create(0.01f)),
      engine::ScaleTo::create(0.2f, bigX, bigY),
      engine::ScaleTo::create(0.3f, 0.6f * bigX, 0.6f * bigY), engine::DelayTime::create(0.5f),
      engine::CallFunc::create([sprite] { sprite->actionEnd(); })));
  upDataDigital();
  return true;
}

// Redraws the column from the register: entry n stands n steps below the top, and a count of 3
// reads ":3". Called after each change of a count and after a removal.
void GoneDigitalSprite::upDataDigital() {
  int n = 0;
  for (auto& [sprite, count] : digitalCount()) {
    engine::Label* counter = sprite->counterLabel_;
    // Sprites made by makeNumber have no counter label, so the pointer is tested as well as the
    // count.
    if (count > 1 && counter) {
      const std::string text = ":" + std::to_string(count);
      if (counter->getString() != text)
        counter->setString(text);
      counter->setVisible(true);
    }
    const float y = kCounterTop - kCounterStep * static_cast<float>(n);
    sprite->setX(kCounterX);
    sprite->setY(y);
    sprite->setPosition(kCounterX, y);
    ++n;
  }
}

void GoneDigitalSprite::deleteDigital() {
  // Sprites still on a parent live on through it; their actionEnd then finds no entry and just
  // lets them leave.
  digitalCount().clear();
  idlePlainNumbers().clear();
  plainNumbersKept() = false;
}

const std::vector<std::pair<engine::RefPtr<GoneDigitalSprite>, int>>&
GoneDigitalSprite::getDigitalCount() {
  return digitalCount();
}

void GoneDigitalSprite::loadTex() {
  // Set before anything that can fail, so plain numbers are stocked and reused even when the word
  // armature cannot be loaded.
  plainNumbersKept() = true;
  stockPlainNumbers();
  const bool chinese = LanguageService::getInstance()->getLanguage() == 1;
  if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
          "armature/ui/beiji_zi.ExportJson"))
    return;
  const std::string sheet = chinese ? "armature/ui/beiji_zi0_CN" : "armature/ui/beiji_zi0_EN";
  if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist",
                                                                        sheet + ".png"))
    LOG_WARNING("the combat words of %s are missing", sheet.c_str());
}
