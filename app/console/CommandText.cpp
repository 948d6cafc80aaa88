/*
 * Turns a command's words into checked values, throwing ConsoleError for bad input, and turns
 * floats into JSON numbers that print briefly.
 */
#include "app/console/CommandText.h"

#include "app/console/LineText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Baltrix::App {

void ExpectArgs(const CommandLine& line, std::size_t count, std::string_view usage) {
  if (line.args.size() != count) throw ConsoleError("usage: " + std::string(usage));
}

double Number(const std::string& text, std::string_view what) {
  double v = 0;
  // from_chars takes a leading minus but no plus, so the plus is stepped over: "+5" reads as 5.
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
  // The end check refuses trailing text such as "5x", and isfinite refuses "inf" and "nan", which
  // from_chars accepts.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw ConsoleError(std::string(what) + " must be a number, not \"" + text + "\"");
  return v;
}

std::string_view AfterFirstWord(const CommandLine& line) {
  const std::string_view rest = line.rest;
  // Blanks inside the remainder survive: "A.b  two words" gives "two words". The result points
  // into line.rest, so it must not outlive the line.
  const auto end = rest.find_first_of(kLineSpace);
  return end == std::string_view::npos ? std::string_view{} : TrimLine(rest.substr(end));
}

double ShortestDouble(float f) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, end, d);
  return d;
}

Reply Floats(std::initializer_list<float> values) {
  Reply out = Reply::array();
  // + 0 turns a negative zero (an angle read back as -0) into a plain 0.
  for (float f : values) out.push_back(ShortestDouble(f + 0.0f));
  return out;
}

}  // namespace Baltrix::App
