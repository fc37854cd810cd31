// A value object describing a message pop-up: its text, whether it reacts to a click, and its
// type. Not a database record and not registered by name. Made by `create`, which hands it out
// autoreleased; the maker retains it to keep it. GL thread only.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

class PopUpInfo : public engine::Ref {
 public:
  [[nodiscard]] static PopUpInfo* create(std::string text, bool isClick, int type);
  // Type 0.
  [[nodiscard]] static PopUpInfo* create(std::string text, bool isClick);

  virtual std::string getText() const { return text_; }
  virtual void setText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] virtual bool getIsClick() const { return isClick_; }
  virtual void setIsClick(bool isClick) { isClick_ = isClick; }
  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }

 private:
  PopUpInfo(std::string text, bool isClick, int type);

  std::string text_;
  bool isClick_;
  int type_;
};
