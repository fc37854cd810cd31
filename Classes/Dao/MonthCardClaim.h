// One day's claim of a month card. The card of pay type 16 keeps its claims in the save row
// "MonthCard" 1, the card of pay type 15 in row 2; each has its `CardInfo` of that type. A row's
// "status" is 0 (expired or never bought), 1 (claimable today) or 2 (claimed today); "getNum"
// counts the days claimed and "year", "month", "day" hold the date of the last claim. The card
// screens claim after a purchase and on each later day; the shop screens set a row claimed on
// an earlier day back to 1.
//
// A claim takes the current time as the game's network time (`ClaimServices`) and uses that one
// game date throughout. It records the claim first: the day count rises, "status" becomes 2 and
// the date today's; on the card's last day ("totleDay" claims) the row goes back to "status" 0
// and "getNum" 0 instead, still dated today. Only once that write has succeeded does it grant the
// day's diamonds, item and gold (shown in one goods dialog), report the diamonds, count one for
// the card's daily task (type 14 for the card of pay type 16, 15 for the other) and post
// "check_tips"; a refused claim counts for no task. A claim is refused, changing nothing, for
// another pay type, a card without its configuration, a row claimed today already, and a card that
// ended today unless a purchase of it has been counted since (`PayInfoDao::AddPayNum`): so a second
// claim in a row grants nothing, while a card bought again on the day the last one ended starts at
// once. A claim whose write fails is logged, leaves the row as it was and grants nothing.
//
// Stateless apart from the save; GL thread only.
#pragma once

class CardInfo;
class DateString;
class MonthCard;

class MonthCardClaim {
 public:
  // What a card shows today, read by date as `claim` decides: a card to buy, today's reward
  // waiting (also a row claimed on an earlier day), or today's reward taken.
  enum Face { kToBuy = 0, kClaimable = 1, kClaimedToday = 2 };

  // True when the day's reward was granted.
  [[nodiscard]] static bool claim(int payType);
  // The face of the card of pay type 16 or 15 on the game clock's date; kToBuy for another pay
  // type and for a row that cannot be read.
  static Face faceOf(int payType);

 private:
  struct Claimed {
    int status = 0;
    int getNum = 0;
    int year = 0;
    int month = 0;
    int day = 0;
  };

  // The save row of the card's pay type: 1 for 16, 2 for 15, 0 for any other.
  static int rowIdOf(int payType);
  // The row (cached); a fresh record of that id when the save has none, null when unreadable.
  [[nodiscard]] static MonthCard* findRow(int rowId);
  [[nodiscard]] static bool claimedToday(const MonthCard& row, const DateString& today,
                                         int payType);
  static Claimed read(const MonthCard& row);
  static void apply(MonthCard& row, const Claimed& claimed);
  // Writes the row, and on the card's last day the purchase count it ended at, together.
  [[nodiscard]] static bool record(MonthCard* row, int payType, bool lastDay);
  static void grant(const CardInfo& card);
};
