// A scope whose writes go to the file at once even while a battle or a tutorial step holds the
// write queue: while one lives, `DataBaseService::writesQueued` answers false, so the rules
// write what they change at once instead of queueing it for the holder's commit.
//
// It is for work that does not belong to the holder's step, such as a reward or a purchase the
// Java side delivers in the middle of a battle: written at once, it survives a process that is
// killed before the battle ends. The holders keep the queue (`writesQueuedBy` still answers
// who holds it), and what they queued before stays queued for their commit. Scopes nest. Lives
// on the stack of one step; GL thread only.
#pragma once

class DataBaseService;

class ImmediateWrites {
 public:
  ImmediateWrites();
  explicit ImmediateWrites(DataBaseService* dataBase);
  ~ImmediateWrites();
  ImmediateWrites(const ImmediateWrites&) = delete;
  ImmediateWrites& operator=(const ImmediateWrites&) = delete;

 private:
  DataBaseService* dataBase_;
};
