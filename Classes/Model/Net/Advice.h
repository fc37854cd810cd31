// The player's feedback sent to the server ("addAdvice"): who to answer (`contact`), the text
// (`contentDetail`), and the fields the server fills when it answers (`giftId`, `title`,
// `replyContent`).
//
// A record of the server layer only: it has no table. GL thread only.
#pragma once

#include <string>
#include <utility>

#include "Model/Base/ModelBase.h"

class Advice : public ModelBase {
  DECLARE_MODEL_CLASS(Advice)

 public:
  Advice();
  void SetPropertys() override;

  int getId() const { return id_.getValue(); }
  void setId(int value) { id_.setValue(value); }
  const std::string& getContact() const { return contact_; }
  void setContact(std::string value) { contact_ = std::move(value); }
  const std::string& getContentDetail() const { return contentDetail_; }
  void setContentDetail(std::string value) { contentDetail_ = std::move(value); }
  int getGiftId() const { return giftId_.getValue(); }
  void setGiftId(int value) { giftId_.setValue(value); }
  const std::string& getTitle() const { return title_; }
  void setTitle(std::string value) { title_ = std::move(value); }
  const std::string& getReplyContent() const { return replyContent_; }
  void setReplyContent(std::string value) { replyContent_ = std::move(value); }

 private:
  IntEnc id_{0};
  std::string contact_;
  std::string contentDetail_;
  IntEnc giftId_{0};
  std::string title_;
  std::string replyContent_;
};
