// The player's language and country, the texts and images chosen by them, and the
// localisation of screen files while they load.
//
// Language codes follow the platform's enumeration; the game tells apart 1 (Chinese: texts from
// the "CN" column, images as they are named), 5 (Spanish), 9 (Japanese) and every other code
// (English); texts of every language but 1 come from the "EN" column of "LanguageStringInfo".
// Image names written with the Chinese marker "_CH" switch their last "_CH" to "_SP", "_JP" or
// "_EN". The nation is an index into `nationSign`.
//
// Texts are read through the record cache, so a key or id is read from the database once. The
// screen-file loader posts "check_text_language" and "check_image_language" with a temporary
// node whose user data points at the std::string being loaded; the handlers rewrite that text
// in place: a text holding a number between its last "/*" and last "*/" becomes the text of
// that row id, an image name follows the image rule.
//
// A singleton derived from the engine's reference counting, created with language 1 and
// nation 30 on first use (which also registers the two notice handlers) and alive until the
// process ends. GL thread only.
#pragma once

#include <array>
#include <string>

#include "Model/Config/CurrentLanguage.h"
#include "engine/base/Ref.h"

class LanguageStringInfo;

class LanguageService : public engine::Ref {
 public:
  static constexpr int kInitialLanguage = CurrentLanguage::kInitialLanguage;
  static constexpr int kInitialNation = 30;
  static constexpr int kChinese = 1;
  static constexpr int kSpanish = 5;
  static constexpr int kJapanese = 9;
  static constexpr const char* kTextNotice = "check_text_language";
  static constexpr const char* kImageNotice = "check_image_language";

  // The country suffixes ("_CA", "_US" ...) by nation index.
  static const std::array<const char*, 49> nationSign;

  [[nodiscard]] static LanguageService* getInstance();

  virtual int getLanguage() const { return language_; }
  virtual void setLanguage(int language) { language_ = language; }
  // An index into `nationSign`.
  int getNation() const { return nation_; }
  // The first nation whose suffix occurs anywhere in the country text reported by the device
  // ("zh_CN" gives 30); the nation is kept when none occurs. Logs the resulting index.
  void setNation(const std::string& country);

  // The text of the key in the current language, or the key itself when no row has it.
  std::string getInternationString(const std::string& key);
  // The text of the row with the id; "" when there is no such row.
  std::string getInternationString(int id);
  // The text of a row already read: "" for the price keys while prices are hidden (property
  // "show_price" 0), else "CN" for language 1 and "EN" for every other language.
  std::string getInternationString(const LanguageStringInfo* row) const;

  // Rewrites an image name in place for the current language.
  void checkLanguageImage(std::string& name) const;
  // The rewritten copy of an image name.
  std::string returnLanguageImage(std::string name) const;

  // The notice handlers: the object is the loader's temporary node.
  void ccbTextCheck(engine::Ref* object);
  void ccbSpriteCheck(engine::Ref* object);

  // The currency symbol shown next to prices: none.
  std::string getSymbol() const { return std::string(); }

 private:
  LanguageService() = default;

  int language_ = kInitialLanguage;
  int nation_ = kInitialNation;
};
