// The key-rewriting policies of JsonHelper: every `"key":` of a JSON text is rewritten, the rest
// of the text is copied as it stands.
#include "foundation/json/JsonHelper.h"

#include <regex>

namespace NorrikLab {

namespace {

template <class Rewrite>
std::string RewriteKeys(std::string_view json, Rewrite rewrite) {
  std::string out;
  out.reserve(json.size());
  const std::regex key("\"[^\"]*\":");
  auto last = json.begin();
  for (std::regex_iterator<std::string_view::const_iterator> it(json.begin(), json.end(), key), end;
       it != end; ++it) {
    const auto& match = (*it)[0];
    out.append(last, match.first);
    out += rewrite(match.str());
    last = match.second;
  }
  out.append(last, json.end());
  return out;
}

// Letters only change case in ASCII; the bytes of other UTF-8 characters are kept.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// An underscore before each upper-case letter that a lower-case letter or a digit follows.
std::string CamelToSnake(std::string_view json, std::string (*changeCase)(std::string)) {
  const std::regex wordStart("([A-Z])([a-z0-9])");
  return RewriteKeys(json, [&](const std::string& key) { return changeCase(std::regex_replace(key, wordStart, "_$1$2")); });
}

}  // namespace

std::string JsonHelper::SnakeToCamel(std::string_view json) {
  const std::regex underscore("_(.)");
  return RewriteKeys(json, [&](const std::string& key) {
    const std::string lower = Lower(key);
    std::string out;
    auto last = lower.cbegin();
    for (std::sregex_iterator it(lower.begin(), lower.end(), underscore), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      out += Upper((*it)[1].str());
      last = (*it)[0].second;
    }
    out.append(last, lower.cend());
    return out;
  });
}

std::string JsonHelper::CamelToSnakeLower(std::string_view json) {
  return CamelToSnake(json, Lower);
}

std::string JsonHelper::CamelToSnakeUpper(std::string_view json) {
  return CamelToSnake(json, Upper);
}

std::string JsonHelper::ApplyNamingPolicy(std::string_view json, FieldNamingPolicy policy) {
  switch (policy) {
    case FieldNamingPolicy::SNAKE_TO_CAMEL:
      return SnakeToCamel(json);
    case FieldNamingPolicy::CAMEL_TO_SNAKE_LOWER:
      return CamelToSnakeLower(json);
    case FieldNamingPolicy::CAMEL_TO_SNAKE_UPPER:
      return CamelToSnakeUpper(json);
    case FieldNamingPolicy::NONE:
      break;
  }
  return std::string(json);
}

}  // namespace NorrikLab
