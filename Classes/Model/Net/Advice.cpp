/*
 * Binds each member to its property name during construction, so that the base class can reach the
 * fields by name.
 */
#include "Model/Net/Advice.h"

IMPLEMENT_CLASS(Advice)

Advice::Advice() {
  SetPropertys();
}

void Advice::SetPropertys() {
  setProperty("id", DataType::INT, &id_);
  setProperty("contact", DataType::STRING, &contact_);
  setProperty("contentDetail", DataType::STRING, &contentDetail_);
  setProperty("giftId", DataType::INT, &giftId_);
  setProperty("title", DataType::STRING, &title_);
  setProperty("replyContent", DataType::STRING, &replyContent_);
}
