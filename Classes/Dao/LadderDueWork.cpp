/*
 * Holds deferred pieces of work in memory and mirrors some of them as bits under one save key.
 * `add` appends a piece and sets its bit; `settle` or the scheduled callback drains the queue in
 * order through `runPending`, which clears the bits of the pieces that succeeded. A bit that is
 * set while its kind is not queued is what `leftUndone` reports.
 */
#include "Dao/LadderDueWork.h"

#include <algorithm>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kScheduleKey = "ladderDueWork";

// The bit of the kind in the save key; 0 for the kinds that are not marked.
int bitOf(LadderDueWork::Kind kind) {
  switch (kind) {
    case LadderDueWork::Kind::kFirstDaySeeding:
      return 1;
    case LadderDueWork::Kind::kPvpSeeding:
      return 2;
    default:
      return 0;
  }
}

int savedMarks() {
  if (!DataBaseService::getInstance()->isUsable())
    return 0;
  return DictionaryDao::getInstance()->findIntValue(LadderDueWork::kDueKey);
}

}  // namespace

LadderDueWork* LadderDueWork::getInstance() {
  static LadderDueWork* instance = new LadderDueWork();
  return instance;
}

bool LadderDueWork::add(Kind kind, Step step) {
  if (isDue(kind))
    return false;
  steps_.push_back({kind, std::move(step)});
  mark(bitOf(kind), true);
  return true;
}

bool LadderDueWork::isDue(Kind kind) const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [kind](const Piece& piece) { return piece.kind == kind; });
}

bool LadderDueWork::leftUndone(Kind kind) const {
  const int bit = bitOf(kind);
  return bit != 0 && (savedMarks() & bit) != 0 && !isDue(kind);
}

void LadderDueWork::settle() {
  getInstance()->runPending();
}

void LadderDueWork::runAfterThisFrame() {
  if (!isPending())
    return;
  // If `settle` runs the work before the next frame, this callback finds the queue empty and
  // returns.
  engine::Director::getInstance()->getScheduler()->scheduleOnce([](float) { settle(); }, this, 0.0f,
                                                                kScheduleKey);
}

void LadderDueWork::runPending() {
  if (running_ || steps_.empty())
    return;
  running_ = true;
  std::vector<Piece> pieces;
  // The queue is emptied before the steps run, so a piece added by a step goes to the fresh
  // `steps_` and waits for a later run.
  pieces.swap(steps_);
  // The growth clock the work stores and the marks it clears: one commit of the save file.
  SaveTransaction keys;
  int done = 0;
  for (const Piece& piece : pieces) {
    if (piece.step())
      done |= bitOf(piece.kind);
  }
  // Only successful pieces lose their bit: with marks 3, a finished first-day seeding and a failed
  // PVP seeding, done is 1 and 3 & ~1 leaves 2.
  mark(done, false);
  if (!keys.commit())
    LOG_ERROR("the keys of the ladder's daily work are not saved");
  running_ = false;
}

void LadderDueWork::mark(int bits, bool set) {
  if (bits == 0)
    return;
  const int marks = savedMarks();
  const int next = set ? marks | bits : marks & ~bits;
  if (next != marks && !DictionaryDao::getInstance()->setValue(next, kDueKey, true))
    LOG_ERROR("the ladder's due work could not be marked in the save");
}
