/*
 * Builds leaderboard entries from a ranking row or from separated text, and shortens names for
 * display. The text constructor splits first and reads the pieces by position, so their order is
 * part of the format. Shortening works on character starts, not bytes, so a multi-byte character
 * is not cut in half.
 */
#include "Model/Data/KTUserInfo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Model/Data/Rank.h"

namespace {

constexpr std::size_t kPieceCount = 5;

// Every piece between separators, empty ones included.
std::vector<std::string> splitFields(const std::string& text) {
  // Starts with one empty piece, so the result is never empty: "" gives one piece, and a trailing
  // separator adds an empty last one.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == KTUserInfo::kFieldSeparator) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(c);
    }
  }
  return pieces;
}

// The byte offset of each UTF-8 character's start: every byte that is not a continuation byte
// (10xxxxxx) starts one.
std::vector<std::size_t> characterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      starts.push_back(i);
  }
  return starts;
}

}  // namespace

KTUserInfo::KTUserInfo(const Rank& rank, bool endless)
    : userName_(rank.getName()),
      name_(rank.getName()),
      rank_(rank.getRank()),
      score_(endless ? rank.getEndlessScore() : rank.getScore()),
      tag_(endless ? rank.getEndlessNum() : rank.getVipLevel()) {}

KTUserInfo::KTUserInfo(const std::string& text) {
  const std::vector<std::string> pieces = splitFields(text);
  // Checked before any field is written, so short text leaves no half-filled entry. Pieces after
  // the fifth are ignored.
  if (pieces.size() < kPieceCount)
    return;
  rank_ = std::atoi(pieces[0].c_str());
  userName_ = pieces[1];
  name_ = pieces[2];
  score_ = std::atoi(pieces[3].c_str());
  tag_ = std::atoi(pieces[4].c_str());
}

std::string KTUserInfo::getCutName(int characters) const {
  const std::vector<std::size_t> starts = characterStarts(name_);
  if (static_cast<int>(starts.size()) <= characters)
    return name_;
  // The character after the kept ones marks the cut: for 5 characters and a name of 8, kept is 4
  // and starts[4] is where the fifth begins.
  const std::size_t kept = static_cast<std::size_t>(std::max(characters - 1, 1));
  // With a limit of 0 and a one-character name, kept equals the count, so the whole name stays and
  // gets the dots.
  const std::size_t end = kept < starts.size() ? starts[kept] : name_.size();
  return name_.substr(0, end) + "...";
}
