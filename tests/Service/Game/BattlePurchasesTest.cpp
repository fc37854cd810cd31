// The book of a battle's purchases: a request is answered once, a withdrawn or closed one and
// one of another book never, and a new book knows nothing of an earlier one's tickets.
#include "Service/Game/BattlePurchases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = BattlePurchases::Kind;

TEST(BattlePurchasesTest, ARequestIsAnsweredOnceAndOnlyInItsBook) {
  BattlePurchases book;
  const BattlePurchases::Ticket revival = book.book(Kind::kRevival);
  const BattlePurchases::Ticket bags = book.book(Kind::kBloodBags);
  EXPECT_TRUE(book.isOpen(revival));
  EXPECT_TRUE(book.settle(revival));
  EXPECT_FALSE(book.settle(revival)) << "a second answer finds nothing";
  // The ticket is const and was not touched since booking, yet it reports the change: whether it
  // is open is not fixed when it is handed out.
  EXPECT_FALSE(revival.isOpen());
  EXPECT_TRUE(book.isOpen(bags)) << "the other request stays";

  BattlePurchases other;
  // The refusal must also leave the request alone in its own book, which the last line shows by
  // settling it there.
  EXPECT_FALSE(other.settle(bags)) << "a ticket of another book";
  EXPECT_FALSE(book.settle(BattlePurchases::Ticket())) << "an empty ticket";
  EXPECT_TRUE(book.settle(bags));
}

TEST(BattlePurchasesTest, WithdrawnAndClosedRequestsAreNeverAnswered) {
  BattlePurchases book;
  const BattlePurchases::Ticket withdrawn = book.book(Kind::kGrenades);
  const BattlePurchases::Ticket closed = book.book(Kind::kRevival);
  book.withdraw(withdrawn);
  EXPECT_FALSE(book.settle(withdrawn));
  book.closeAll();
  EXPECT_FALSE(book.settle(closed));
  EXPECT_EQ(book.openCount(), 0u);
}

TEST(BattlePurchasesTest, AnEndedBattlesTicketsFindNothingInTheNextOne) {
  auto ended = std::make_unique<BattlePurchases>();
  const BattlePurchases::Ticket late = ended->book(Kind::kRevival);
  // The book goes without closeAll, so its destruction alone has to close the ticket, which
  // outlives it and can still be asked.
  ended.reset();
  EXPECT_FALSE(late.isOpen());
  BattlePurchases next;
  const BattlePurchases::Ticket current = next.book(Kind::kRevival);
  // Both tickets are the first of their book and of the same kind, so matching by kind or by
  // position would settle the new battle's request by mistake.
  EXPECT_FALSE(next.settle(late));
  EXPECT_TRUE(next.isOpen(current));
}

TEST(BattlePurchasesTest, TheFirstOpenRequestOfAKindIsFound) {
  BattlePurchases book;
  // With nothing booked, openOf still gives a ticket that settle can take and refuse, so the
  // caller needs no check between the two.
  EXPECT_FALSE(book.settle(book.openOf(Kind::kGrenades))) << "none booked";
  const BattlePurchases::Ticket first = book.book(Kind::kGrenades);
  const BattlePurchases::Ticket second = book.book(Kind::kGrenades);
  EXPECT_TRUE(book.settle(book.openOf(Kind::kGrenades)));
  EXPECT_FALSE(book.isOpen(first));
  EXPECT_TRUE(book.isOpen(second));
}

}  // namespace
