// Formats a text that comes from outside the code (a configuration or save value, a resource
// path pattern, an SQL pattern) as a printf format, safely.
//
// Use it wherever such a text would otherwise be handed to snprintf. The text is formatted
// only when its conversions are exactly the values supplied, in number, order and kind:
//   int-sized whole numbers: %d %i %u %x %X %o %c     64-bit whole numbers: %lld %llu %llx ...
//   floating point: %f %e %g %a (also with 'l')        texts (const char*, std::string): %s
// Flags, a width and a precision of up to three digits are allowed, "%%" is a per-cent sign;
// '*' widths, positional arguments, %n and %p are refused. The result holds at most
// bufferSize - 1 characters, like snprintf into a buffer of that size; a longer result is cut
// and logged. A text that does not match is answered as it stands and logged, so a wrong
// configuration value shows up in the log instead of reading stray memory.
//
//   ConfigFormat::format(pathPattern, 256, chapter, "boss.png")
//
// Stateless; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

class ConfigFormat {
 public:
  // One value to format, with the kind of conversion it needs. A text value is borrowed:
  // the text must outlive the call that formats it.
  class Arg {
   public:
    enum class Kind { kInt, kInt64, kDouble, kText };

    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    Arg(T value)  // NOLINT: implicit, so callers pass plain values
        : kind_(sizeof(T) <= sizeof(int) ? Kind::kInt : Kind::kInt64),
          integer_(static_cast<long long>(value)) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    Arg(T value)  // NOLINT
        : kind_(Kind::kDouble), real_(static_cast<double>(value)) {}
    Arg(const char* value) : kind_(Kind::kText), text_(value ? value : "") {}    // NOLINT
    Arg(const std::string& value) : kind_(Kind::kText), text_(value.c_str()) {}  // NOLINT

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double real() const { return real_; }
    [[nodiscard]] const char* text() const { return text_; }

   private:
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0.0;
    const char* text_ = "";
  };

  // The text formatted with the values, or the text itself when they do not match (logged).
  template <typename... Values>
  static std::string format(const std::string& text, size_t bufferSize, const Values&... values) {
    return formatList(text, bufferSize, {Arg(values)...});
  }

  static std::string formatList(const std::string& text, size_t bufferSize,
                                const std::vector<Arg>& values);

  // Whether the text's conversions are exactly the kinds of the values.
  [[nodiscard]] static bool matches(const std::string& text, const std::vector<Arg>& values);
};
