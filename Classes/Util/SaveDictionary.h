// The save dictionary as the once-a-day gate of `TimeUtil` uses it: a text read by key and a
// text write by key. The save's dictionary service (`DictionaryDao`) implements it and the
// start-up registers it; it is the gate's dictionary unless a test hands in a small map through
// `TimeUtil::setSaveDictionary`.
//
// Registration: `RegisteredPresenter` (not owned). The implementer owns itself; `TimeUtil` only
// borrows it. GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class SaveDictionary : public RegisteredPresenter<SaveDictionary> {
 public:
  virtual ~SaveDictionary() = default;

  // The key's text; empty when the key has no value yet.
  virtual std::string findStringValue(const std::string& key) = 0;
  // Stores the text under the key, at once when `now` is true; answers whether it was saved.
  [[nodiscard]] virtual bool setValue(const std::string& value, const std::string& key,
                                      bool now) = 0;
};
