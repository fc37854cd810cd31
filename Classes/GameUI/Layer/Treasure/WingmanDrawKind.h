// The four draws of the wingman lottery (`EM_WINGMAN_GET_TYPE`) and what a paid draw of each
// costs and reports, shared by the lottery page and the result's buy-again button:
//
//   kind  draw          price          coupon  cards  weight   counter              event
//   1     gold one      5000 gold      -       1      gold     "goldTotleCount"     131000
//   2     gold ten      45000 gold     710     10     gold     -                    132000
//   3     diamond one   50 diamonds    -       1      diamond  "diamondTotleCount"  134000
//   4     diamond ten   450 diamonds   720     10     diamond  -                    135000
//
// A counter counts the single draws of its currency since the last guaranteed one. Plain
// constant data; any thread.
#pragma once

enum EM_WINGMAN_GET_TYPE {
  EM_WINGMAN_GET_GOLD_ONE = 1,
  EM_WINGMAN_GET_GOLD_TEN = 2,
  EM_WINGMAN_GET_DIAMOND_ONE = 3,
  EM_WINGMAN_GET_DIAMOND_TEN = 4,
};

struct WingmanDrawKind {
  EM_WINGMAN_GET_TYPE kind;
  bool diamonds;           // paid and weighted in diamonds (else gold)
  int price;               // in the kind's currency
  int coupon;              // the goods spent instead of the price, 0 for none
  int cards;               // 1 or 10
  const char* counterKey;  // raised by one before a single draw; null for a ten-draw
  int event;               // the analytics event of a paid draw
  const char* eventName;
  int costEvent;  // the diamond cost event, 0 for gold
  const char* sound;
  int taskAmount;  // the wingman-draw task's progress

  [[nodiscard]] bool isTen() const { return cards > 1; }
  // The row of the kind; null (logged) for a number outside 1 to 4.
  [[nodiscard]] static const WingmanDrawKind* of(int kind);
};
