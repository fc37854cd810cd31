// The user interface service: the network time and the game date that the daily
// rules key on, the factors that fit the screen files (drawn for 1280 x 720) to the device, and
// the colour of the strengthening-level effect.
//
// The game date is the date of the last network time the service took: 0, 0, 0 until the
// first `setTimeNetSuccess` of the run. The screen factors are computed from the window view's
// scale factors (glX, glY: device pixels per design unit) and the design window (winW, winH)
// on first use and cached. The service owns only these values. Singleton, created on first
// use; GL thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine

class UiService {
 public:
  static UiService* getInstance();

  // The game date: full year, month 1 to 12, day of the month; 0 until a time was taken.
  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  // The network time in seconds since the epoch (seconds, despite the name); 0 until taken.
  int64_t getNetMillis() const { return netTime_; }

  // The chapter and stage held for the newly-opened-weapon check (`WeaponsDao::isOpenWeapon`);
  // 0 when none is held.
  int getWOpenBid() const { return wOpenBid_; }
  int getWOpenMid() const { return wOpenMid_; }
  void setWOpenBid(int chapter) { wOpenBid_ = chapter; }
  void setWOpenMid(int stage) { wOpenMid_ = stage; }

  // Takes the game clock's whole seconds as the network time and their local date as the game
  // date. The first time of a run then opens the returning-player tasks with that time, resets
  // the activity chests that a new day or week empties, and stores the time under
  // "last_login_time"; every time stores it under "return_time" and runs the weekly reset of
  // the endless leaderboard. The save keys of one call are written in one transaction.
  void setTimeNetSuccess();

  // The PVP ladder's reshuffles, once a day at each of 9, 12, 15, 18 and 21 o'clock (local
  // time): the first of those hours passed today whose once-a-day key ("PVPUpdate_1" to
  // "PVPUpdate_5", on the game date) is still open is marked and runs the reshuffle. At most
  // one per call; nothing while the game date is unknown.
  void checkPVPUpdate();

  // The pair (x, y) that fits the 1280 x 720 layout into the device by its tighter side:
  // s = glX * winW / 1280 when glX <= glY, else glY * winH / 720; the pair is (s / glX, s / glY).
  std::vector<float> getSmallScreenScale();
  // Forgets the small pair, so that the next call computes it again.
  void cleanSmallScale() { smallScale_.clear(); }
  // The pair that fills the device by its looser side without leaving the design width or
  // height uncovered. Computed once.
  std::vector<float> getBigScreenScale();
  // Multiplies the node's x and y scale by the small (small set) or the big pair; a null node
  // is ignored.
  void nodeScaleAdjust(engine::Node* node, bool small);
  // Sets the node's scale so that the layout's 1280 width spans the window's width:
  // f = glX * winW / 1280, scale (f / glX, f / glY). A null node, or no usable view (logged),
  // leaves the scale as it is.
  void nodeScaleAdjustWithWidth(engine::Node* node);

  // The strengthening-level effect around a weapon: with `on` false it stops the particle
  // system; otherwise it starts the system anew with the colour of the level (`SSLevelColor`)
  // as both its start and end colour. A null system is ignored (logged).
  void showSSEffect(engine::ParticleSystemQuad* particle, int level, bool on);

 private:
  UiService() = default;

  // Writes the seconds under the save key at once (logged when refused).
  static void storeTime(const char* key, int64_t seconds);

  int64_t netTime_ = 0;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int wOpenBid_ = 0;
  int wOpenMid_ = 0;
  std::vector<float> smallScale_;
  std::vector<float> bigScale_;
};
