/*
 * Keeps open requests in booking order and matches tickets by pointer identity, so two open
 * requests of one kind stay distinct.
 */
#include "Service/Game/BattlePurchases.h"

BattlePurchases::Ticket BattlePurchases::book(Kind kind) {
  open_.push_back(std::make_shared<Kind>(kind));
  return Ticket(open_.back());
}

std::size_t BattlePurchases::find(const Ticket& ticket) const {
  // An empty or expired ticket locks to null, and the loop then runs through to `open_.size()`,
  // the not-found value.
  const std::shared_ptr<Kind> request = ticket.request_.lock();
  std::size_t position = 0;
  while (position < open_.size() && (!request || open_[position] != request)) ++position;
  return position;
}

bool BattlePurchases::isOpen(const Ticket& ticket) const {
  return find(ticket) < open_.size();
}

bool BattlePurchases::settle(const Ticket& ticket) {
  const std::size_t position = find(ticket);
  if (position == open_.size())
    return false;
  // Erasing drops the book's owning pointer, so copies of the ticket expire too.
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

BattlePurchases::Ticket BattlePurchases::openOf(Kind kind) const {
  for (const std::shared_ptr<Kind>& request : open_) {
    if (*request == kind)
      return Ticket(request);
  }
  return Ticket();
}

void BattlePurchases::withdraw(const Ticket& ticket) {
  static_cast<void>(settle(ticket));  // a closed request has nothing to withdraw
}
