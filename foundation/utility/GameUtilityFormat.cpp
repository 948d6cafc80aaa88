// Number and text formatting of GameUtility.
#include "foundation/utility/GameUtility.h"

#include "foundation/utility/TextCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// printf of one number, however long its text.
std::string Printed(const char* format, double value) {
  std::string s(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value)), '\0');
  std::snprintf(s.data(), s.size() + 1, format, value);
  return s;
}

// The floor as integer text; no integer type's range limits it.
std::string Floored(double value) { return Printed("%.0f", std::floor(value)); }

// `value` rounded to at most two decimals, trailing zeros dropped; digits of the whole part
// grouped by three with "," when `group` is set.
std::string TwoDecimals(double value, bool group) {
  // Halves round away from zero, as the written decimals read.
  const double rounded = std::round(std::abs(value) * 100) / 100;
  std::string s = Printed("%.2f", rounded);
  const std::size_t dot = s.find('.');
  std::string whole = s.substr(0, dot), frac = s.substr(dot + 1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (group)
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), 1, ',');
  std::string out = whole + (frac.empty() ? "" : "." + frac);
  const bool zero = out.find_first_not_of("0.,") == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + out;
}

struct Currency {
  std::string_view code, symbol;
};

// The regions' currencies in the order their cultures are listed.
constexpr std::array<Currency, 16> kCurrencies{{
    {"AUD", "$"}, {"BRL", "R$"}, {"CAD", "$"}, {"CHF", "CHF"}, {"CNY", "¥"}, {"EUR", "€"},
    {"GBP", "£"}, {"HKD", "HK$"}, {"INR", "₹"}, {"JPY", "￥"}, {"KRW", "₩"}, {"MXN", "$"},
    {"RUB", "₽"}, {"TWD", "NT$"}, {"USD", "$"}, {"VND", "₫"},
}};

}  // namespace

std::string GameUtility::GetConvertNumber(float num) {
  num = std::floor(num);
  if (num >= 1e10f) return Floored(num * 1e-9f) + "B";
  if (num >= 1e7f) return Floored(num * 1e-6f) + "M";
  if (num >= 1e4f) return Floored(num * 0.001f) + "K";
  return Floored(num);
}

std::string GameUtility::GetCommaThreeDigits(double num) {
  std::string s = TwoDecimals(num, true);
  return s.empty() ? "0" : s;
}

std::string GameUtility::GetRateFormat(double num, double multiplyNum) {
  return TwoDecimals(num * multiplyNum, false) + "%";
}

std::string GameUtility::GetIntFormat(float num) {
  return Floored(num);
}

std::string GameUtility::OrdinalSuffixOf(int i) {
  const int j = i % 10, k = i % 100;
  if (j == 1 && k != 11) return "st";
  if (j == 2 && k != 12) return "nd";
  if (j == 3 && k != 13) return "rd";
  return "th";
}

std::optional<std::string> GameUtility::GetCurrencySymbol(std::string_view currency) {
  if (currency.empty()) return std::string();
  for (const Currency& c : kCurrencies)
    if (EqualIgnoringCase(c.code, currency)) return std::string(c.symbol);
  return std::nullopt;
}

std::optional<std::string> GameUtility::GetISOCurrencySymbol(std::string_view symbol) {
  for (const Currency& c : kCurrencies)
    if (EqualIgnoringCase(c.symbol, symbol)) return std::string(c.code);
  return std::nullopt;
}
