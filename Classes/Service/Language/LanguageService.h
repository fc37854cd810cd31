// The player's language and country, and the texts and images chosen by them.
//
// Created at launch with the language 1 and the country index 30; the device's answers and
// the settings screen change them later. A singleton derived from the engine's reference
// counting, created on first use and alive until the process ends. GL thread only.
#pragma once

#include "engine/base/Ref.h"

class LanguageService : public engine::Ref {
 public:
  static constexpr int kInitialLanguage = 1;
  static constexpr int kInitialNation = 30;

  static LanguageService* getInstance();

  virtual int getLanguage() const { return language_; }
  virtual void setLanguage(int language) { language_ = language; }
  // An index into the country table.
  int getNation() const { return nation_; }

 private:
  LanguageService() = default;

  int language_ = kInitialLanguage;
  int nation_ = kInitialNation;
};
