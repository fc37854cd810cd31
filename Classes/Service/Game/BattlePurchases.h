// The purchases asked for in one battle (a revival for diamonds or a video, blood bags,
// grenades, big-skill charges, the first-purchase grenade pack, ammunition), each tied to its
// request as a store result is tied to its pending order: a prompt or offer books a request
// and hands its ticket to whatever answers it; the answer is taken once (`settle`), and a second
// answer, an answer to a request that was withdrawn, or one that arrives after the battle ended
// (`closeAll`, or a later battle's book) finds nothing, so it charges, revives and grants
// nothing.
//
// The battle's state holds the book, so a new battle starts with an empty one: a ticket of an
// earlier battle is never found in it. Tickets are small values that refer to their request
// without keeping it. GL thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class BattlePurchases {
 public:
  enum class Kind { kRevival, kBloodBags, kGrenades, kAmmunition };

  // What answers a request holds: empty (refers to nothing) when default-made.
  class Ticket {
   public:
    Ticket() = default;
    // Whether the request still waits for its answer in the battle that booked it.
    [[nodiscard]] bool isOpen() const { return !request_.expired(); }

   private:
    friend class BattlePurchases;
    explicit Ticket(const std::shared_ptr<Kind>& request) : request_(request) {}
    std::weak_ptr<Kind> request_;
  };

  BattlePurchases() = default;
  BattlePurchases(const BattlePurchases&) = delete;
  BattlePurchases& operator=(const BattlePurchases&) = delete;

  // A new request of the kind, open until it is settled, withdrawn or the book closes.
  [[nodiscard]] Ticket book(Kind kind);
  // Whether the ticket's request is open in this book.
  [[nodiscard]] bool isOpen(const Ticket& ticket) const;
  // Takes the answer of the ticket's request: true once, while the request is open in this
  // book; the request is closed by it.
  [[nodiscard]] bool settle(const Ticket& ticket);
  // The request of that kind booked first and still open, as a ticket (empty when none).
  [[nodiscard]] Ticket openOf(Kind kind) const;
  // The request ends without an answer (its prompt closed); nothing for a closed one.
  void withdraw(const Ticket& ticket);
  // The battle ended: every open request closes unanswered.
  void closeAll() { open_.clear(); }
  std::size_t openCount() const { return open_.size(); }

 private:
  // The position of the ticket's request among the open ones, or open_.size().
  std::size_t find(const Ticket& ticket) const;

  std::vector<std::shared_ptr<Kind>> open_;
};
