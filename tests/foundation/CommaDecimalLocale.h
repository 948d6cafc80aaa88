#pragma once
// A global locale with a decimal comma and grouped digits ("12.345,5"), as some machines are set
// up, for the time the object lives.
#include <locale>
#include <string>

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaDecimalLocale {
 public:
  CommaDecimalLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {}
  ~CommaDecimalLocale() { std::locale::global(previous_); }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

 private:
  std::locale previous_;
};
