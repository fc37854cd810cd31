// The tag of a leaderboard entry handed to the social service: a VIP level. Made empty (0),
// from a number, or from a text (its integer value, read as atoi reads). A plain value; any
// thread.
#pragma once

#include <string>

class KTTag {
 public:
  KTTag() = default;
  explicit KTTag(int vipLevel) : vipLevel_(vipLevel) {}
  explicit KTTag(const std::string& text);
  virtual ~KTTag() = default;
  KTTag(const KTTag&) = default;
  KTTag& operator=(const KTTag&) = default;

  virtual int getVipLevel() const { return vipLevel_; }
  virtual void setVipLevel(int vipLevel) { vipLevel_ = vipLevel; }

  // The level as decimal text.
  std::string getText() const;

 private:
  int vipLevel_ = 0;
};
