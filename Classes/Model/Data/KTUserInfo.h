// One entry of a leaderboard list as the list screens and the social service take it: the
// user name and the name shown, the place, the score and a tag (the VIP level of a power
// entry, the endless tag of an endless entry). Held by value in the lists; movable and
// copyable. Any thread.
#pragma once

#include <string>

class Rank;

class KTUserInfo {
 public:
  // The separator of the pieces of an entry's text: the character with code 7.
  static constexpr char kFieldSeparator = '\x07';

  KTUserInfo() = default;
  // From a leaderboard row: the place is the row's list place, both names its name; the
  // endless score and tag with `endless`, else the power score and the VIP level.
  KTUserInfo(const Rank& rank, bool endless);
  // From the text "rank<7>user name<7>name<7>score<7>tag" (numbers read as atoi reads; empty
  // pieces count); a text of fewer than five pieces leaves every field empty.
  explicit KTUserInfo(const std::string& text);
  virtual ~KTUserInfo() = default;
  KTUserInfo(const KTUserInfo&) = default;
  KTUserInfo& operator=(const KTUserInfo&) = default;
  KTUserInfo(KTUserInfo&&) = default;
  KTUserInfo& operator=(KTUserInfo&&) = default;

  virtual std::string getUserName() const { return userName_; }
  virtual void setUserName(const std::string& value) { userName_ = value; }
  virtual std::string getName() const { return name_; }
  virtual void setName(const std::string& value) { name_ = value; }
  virtual int getRank() const { return rank_; }
  virtual void setRank(int value) { rank_ = value; }
  virtual int getScore() const { return score_; }
  virtual void setScore(int value) { score_ = value; }
  virtual int getTag() const { return tag_; }
  virtual void setTag(int value) { tag_ = value; }

  // The name when it has at most `characters` UTF-8 characters; otherwise its first
  // characters - 1 of them (at least one) followed by "...".
  std::string getCutName(int characters) const;

 private:
  std::string userName_;
  std::string name_;
  int rank_ = 0;
  int score_ = 0;
  int tag_ = 0;
};
