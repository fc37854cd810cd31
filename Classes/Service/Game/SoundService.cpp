/*
 * Turns short sound names into engine audio ids and decides which starts go through. An effect
 * passes the switch, the cached path and the repeat check before it reaches the engine, and its
 * first start is recorded by path until a finish callback or a stop removes it. The background
 * track goes its own way, with one id and a remembered name. `checkAndPlayEffect` puts a second
 * gate in front of `playEffect`, kept in `effectObjects_`, where a mark is removed through its own
 * callback.
 */
#include "Service/Game/SoundService.h"

#include <algorithm>
#include <cmath>

#include "Dao/DictionaryDao.h"
#include "Util/TimeUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

// The constructor overwrites both switches from the save, so a value set before the first
// `getInstance` does not last.
bool SoundService::mute = true;
bool SoundService::effectMute = true;

namespace {

[[nodiscard]] engine::AudioEngine* audio() {
  return engine::AudioEngine::getInstance();
}

// A name from configuration must name a file inside the sound folder.
[[nodiscard]] bool leavesTheSoundFolder(const std::string& name) {
  // `front` needs a name that is not empty; `safeSoundPath` returns earlier for an empty one.
  if (name.front() == '/' || name.find('\\') != std::string::npos)
    return true;
  // With a slash at both ends one search finds a ".." piece anywhere: "a/.." becomes "/a/../" and
  // is refused, while "a..b" becomes "/a..b/" and passes.
  const std::string pieces = "/" + name + "/";
  return pieces.find("/../") != std::string::npos;
}

// A switch key holds 1 for off; 0 or no key is on. A missing key is not created, so making the
// service writes nothing to the save.
[[nodiscard]] bool switchIsOn(const char* key) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  return !dictionary->hasKey(key) || dictionary->findIntValue(key) == 0;
}

}  // namespace

SoundService* SoundService::getInstance() {
  static SoundService* instance = new SoundService();
  return instance;
}

SoundService::SoundService() : effectProfile_{"AudioProfile", 20, 0.000001} {
  mute = switchIsOn("SoundMute");
  effectMute = switchIsOn("EffectMute");
}

std::string SoundService::getSoundName(const std::string& name) {
  return "soundeffect/" + name + ".ogg";
}

std::string SoundService::safeSoundPath(const std::string& name) {
  if (name.empty())
    return "";
  if (leavesTheSoundFolder(name)) {
    LOG_WARNING("sound name \"%s\" leaves the sound folder; not played", name.c_str());
    return "";
  }
  return getSoundName(name);
}

const std::string& SoundService::soundPathOf(const std::string& name) {
  auto known = soundPaths_.find(name);
  // A refused name is stored as "" too, so later calls here do not log it again. The returned
  // reference stays valid as the table grows, since an unordered_map does not move its elements.
  if (known == soundPaths_.end())
    known = soundPaths_.emplace(name, safeSoundPath(name)).first;
  return known->second;
}

const std::array<const char*, SoundService::kPreloadCount>& SoundService::preloadNames() {
  // Change the list and `kPreloadCount` together: more names than the count do not compile, and
  // fewer leave null pointers at the end, which `loadSound` would pass on as names.
  static const std::array<const char*, kPreloadCount> names = {
      "chopper",         "cx_boss",
      "dj_boom",         "dj_pickup",
      "gq_boos",         "gq_check",
      "gq_dchange",      "gq_lun",
      "gq_rewards",      "gq_xchange",
      "qiang_110",       "qiang_121",
      "qiang_122",       "qiang_130",
      "qiang_131",       "qiang_132",
      "qiang_140",       "qiang_141",
      "qiang_142",       "qiang_1411",
      "js_10_bgj",       "js_10_cx",
      "js_10_gj",        "js_10_sw",
      "js_20_bgj",       "js_20_cx",
      "js_20_gj",        "js_20_sw",
      "js_30_bgj",       "js_30_sw",
      "js_40_bgj",       "js_40_cx",
      "js_40_gj",        "js_40_sw",
      "js_50_bgj",       "js_50_gj",
      "js_50_sw",        "js_70_gj",
      "js_80_gj",        "js_100_gj",
      "js_100_sw",       "js_clear",
      "js_over",         "js_sabcd",
      "jz_air",          "jz_box",
      "jz_moster",       "sl_boom",
      "qiang_10",        "qiang_20",
      "qiang_30",        "qiang_40",
      "qiang_50",        "wq_buybullet",
      "wq_buyweapon",    "wq_change",
      "wq_unlock",       "wq_upweapon",
      "xz_boom",         "zd_no",
      "zd_ShellDrop",    "zd_ShellDrop1",
      "zj_blood",        "zj_dead",
      "zj_hurt",         "zj_jump",
      "zy_button",       "zy_round",
      "fuhuo",           "Coin_Pickup",
      "bj_youxijiemian", "bj_chengshi",
      "bj_congling",     "bj_gongchang",
      "BOSS_1_app",      "BOSS_1_att1",
      "BOSS_1_att2",     "BOSS_1_dead",
      "BOSS_2_app",      "BOSS_2_att1",
      "BOSS_2_att2",     "BOSS_2_dead",
      "BOSS_3_att1",     "BOSS_3_att2",
      "BOSS_3_att3",     "BOSS_3_dead",
      "BOSS_4_app",      "BOSS_4_att1",
      "BOSS_4_att2",     "BOSS_4_att3",
      "BOSS_4_dead",     "BOSS_5_att1",
      "BOSS_5_att2",     "BOSS_5_dead",
      "gq_app",          "gq_shuaxin",
      "gq_zhongjiang",   "wq_zhuang",
      "yx_change",       "yx_huanqiang",
      "zj_fuhuo",        "zj_Health",
      "zj_die",          "zy_app",
      "zb_button",       "yx_Tjingbao",
      "BOSS_5_att31",    "BOSS_5_att11",
      "BOSS_4_att41",    "BOSS_4_att31",
      "js_win",          "gq_score",
      "gq_logo",         "BOSS_NS_att1",
      "BOSS_NS_att2",    "BOSS_NS_att3",
      "BOSS_NS_att4",    "wq_strengthenfail",
      "dj_egg_sw",       "stone_loot",
      "dj_egg_bgj",      "coin_moredrop",
      "coin_drop",       "BOSS_8_att5",
      "BOSS_8_att1",     "BOSS_7_att2",
      "BOSS_6_move",     "BOSS_6_att2",
      "BOSS_6_att1",     "vip_up",
      "jz_251",          "jz_252",
      "floor_1",         "gunshot_1",
      "zhanqianzhunbei", "kaishiyouxi",
      "bj_duqilaixi",    "bj_BOSS",
      "bj_fubenguanka"};
  return names;
}

void SoundService::loadSound() {
  std::size_t missing = 0;
  for (const char* name : preloadNames()) {
    if (!audio()->preload(getSoundName(name)))
      ++missing;
  }
  engine::log("sound: %zu of %zu effects preloaded; %zu files missing (they play nothing)",
              kPreloadCount - missing, kPreloadCount, missing);
}

int SoundService::playEffect(const std::string& name, bool loop) {
  if (name.empty() || !effectMute)
    return kNoSound;
  const std::string& path = soundPathOf(name);
  if (path.empty())
    return kNoSound;
  const int64_t now = TimeUtil::currentTimeMillis();
  // Also refused when the clock went back since that start.
  auto playing = playingEffects_.find(path);
  // With a start recorded at 1000, a call at 1099 is refused and one at 1100 goes on to the
  // engine.
  if (playing != playingEffects_.end() && now - playing->second.startMillis <= kRepeatMillis)
    return kNoSound;
  const int id = audio()->play(path, loop, effectVolume_, &effectProfile_);
  if (id == engine::AudioEngine::kInvalidId)
    return kNoSound;
  // `emplace` leaves an existing record alone, so while that record stands the repeat check keeps
  // measuring from the first start.
  playingEffects_.emplace(path, SoundData{id, path, now});
  audio()->setFinishCallback(
      id, [this](int, const std::string& finished) { playingEffects_.erase(finished); });
  return id;
}

void SoundService::playBackgroundMusic(const std::string& name, bool loop) {
  // Kept even with music off, so `resumeSound` can start the track once the switch is on.
  backgroundName_ = name;
  if (!mute)
    return;
  const std::string path = safeSoundPath(name);
  // The old track stops before the path is checked, so with music on a refused or empty name
  // leaves silence.
  audio()->stop(backgroundId_);
  if (path.empty())
    return;
  backgroundId_ = audio()->play(path, loop, 1.0f);
  audio()->setFinishCallback(backgroundId_,
                             [this](int id, const std::string&) { backgroundId_ = id; });
}

void SoundService::pauseBackGroundMuisc() {
  // A stop, not a pause: `resumeSound` plays the track from its beginning.
  audio()->stop(backgroundId_);
}

void SoundService::pauseSound() {
  pauseBackGroundMuisc();
  audio()->stopAll();
}

void SoundService::resumeSound() {
  if (!backgroundName_.empty())
    playBackgroundMusic(backgroundName_, true);
}

void SoundService::stopEffect(int audioId) {
  // Until a track has been started `backgroundId_` is -1, so the -1 of a start that did not happen
  // also ends here.
  if (audioId == backgroundId_)
    return;
  audio()->stop(audioId);
  // A stopped start no longer stands for its file, so the next start of the file is recorded
  // (and stopped by `stopAllEffect`).
  for (auto record = playingEffects_.begin(); record != playingEffects_.end(); ++record) {
    // Records are keyed by path, so an id has to be searched for; one without a record changes
    // nothing in the table.
    if (record->second.audioId == audioId) {
      playingEffects_.erase(record);
      return;
    }
  }
}

void SoundService::stopAllEffect() {
  // Emptying the table first lets the loop walk a local map, which a finish callback erasing from
  // `playingEffects_` cannot disturb.
  std::map<std::string, SoundData> stopped;
  stopped.swap(playingEffects_);
  for (const auto& [path, record] : stopped) {
    if (record.audioId != backgroundId_)
      audio()->stop(record.audioId);
  }
}

void SoundService::setVolume(float v) {
  // `std::clamp` would let not-a-number through, because its comparisons are all false, so that
  // case is taken first. 1.5 becomes 1 and -0.2 becomes 0.
  effectVolume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  audio()->setVolume(backgroundId_, effectVolume_);
}

int SoundService::play2d(const std::string& path, bool loop) {
  return audio()->play(path, loop, effectVolume_, &effectProfile_);
}

bool SoundService::isPlayEffect(const std::string& name) const {
  return effectObjects_.count(name) == 0;
}

int SoundService::checkAndPlayEffect(const std::string& name) {
  if (!isPlayEffect(name))
    return 0;
  const int id = playEffect(name, false);
  // The name is marked even when `playEffect` answered -1, so a start refused there also blocks
  // further tries until the mark is removed.
  addEffectObject(name);
  return id;
}

void SoundService::addEffectObject(const std::string& name) {
  SoundObject* object = SoundObject::createSoundObject(name);
  if (!object)
    return;
  object->setCallback([this](SoundObject* expired) { removeEffectObject(expired); });
  // The table's reference keeps the autoreleased object alive until its timer ends.
  effectObjects_[name] = object;
}

void SoundService::removeEffectObject(SoundObject* object) {
  if (!object)
    return;
  object->onExit();
  // Comparing the object as well as the name keeps an older, replaced object from removing the
  // newer mark. The erase may drop the last reference, so the object is not touched after it.
  auto found = effectObjects_.find(object->getName());
  if (found != effectObjects_.end() && found->second == object)
    effectObjects_.erase(found);
}

bool SoundService::isBackgroundMusicPlaying() const {
  return audio()->isPlaying(backgroundId_);
}
