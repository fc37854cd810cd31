// The answer of a lookup of one row: found (with the row's record), missing (no row matches)
// or failed (the read failed; the database layer has logged why). Rules ask these three
// instead of reading a meaning into a record's id, so a save that cannot be read is never
// taken for a row that is not there.
//
// A missing row's answer also carries the blank record the older lookups answer for it (a
// fresh record with id -1, or the caller's record to fill, unchanged), for the operations whose
// callers rely on that record. The records belong to the database layer: autoreleased or held
// by the record cache (see RecordReader); a caller that keeps one beyond the frame retains it.
// A small value; GL thread only.
#pragma once

enum class LookupState { kFound, kMissing, kFailed };

template <typename T>
class [[nodiscard]] Lookup {
 public:
  // A found row; a null record is no row read, so it answers a failure.
  static Lookup ofRow(T* record) {
    return record ? Lookup(LookupState::kFound, record) : ofFailure();
  }
  // No row matches; `blank` (may be null) is what the older lookups answer for that.
  static Lookup ofNoRow(T* blank) { return Lookup(LookupState::kMissing, blank); }
  static Lookup ofFailure() { return Lookup(LookupState::kFailed, nullptr); }

  LookupState state() const { return state_; }
  [[nodiscard]] bool found() const { return state_ == LookupState::kFound; }
  [[nodiscard]] bool missing() const { return state_ == LookupState::kMissing; }
  [[nodiscard]] bool failed() const { return state_ == LookupState::kFailed; }

  // The row's record; null unless found.
  [[nodiscard]] T* record() const { return found() ? record_ : nullptr; }
  // The row's record, or the blank record of a missing row; null when the read failed.
  [[nodiscard]] T* recordOrBlank() const { return record_; }

 private:
  Lookup(LookupState state, T* record) : state_(state), record_(record) {}

  LookupState state_;
  T* record_;
};
