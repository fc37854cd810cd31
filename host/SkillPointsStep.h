// The host's developer step `sp N`: the battle's character gains N skill points (a negative N
// takes them), through the one rule that changes them (`UserRole::changeSp`), so the bar's cap
// and a PVP stage's empty bar apply. The first tutorial's hold on the bar does not: the host's
// tours reach their stages from the tutorial battle, whose guide stays set for the whole run.
// Main thread only.
#pragma once

class SkillPointsStep {
 public:
  // The character's skill points after the change; -1 when no battle runs (nothing changes).
  static int add(float points);
};
