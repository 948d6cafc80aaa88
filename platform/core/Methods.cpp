/*
 * Turns a method name and a piece of text into a call on a component, and the result back into
 * text. CallMethod hands a NameFinder to the component's Methods listing; on the matching name the
 * finder invokes the method, whose argument goes through the MethodArgument parsers. Unreadable
 * text surfaces as a MethodError, which CallMethod prefixes with the class and method name on its
 * way out.
 */
#include "platform/core/Methods.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Succeeds only when the whole trimmed text is one number that fits N: '12x' leaves ptr short of
// end, and an overflow sets ec.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
  text = Trim(text);
  // from_chars rejects a leading plus sign, so '+5' is cut to '5' first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

template <class N>
N ToInteger(std::string_view text) {
  N v = 0;
  if (!ParseNumber(text, v)) throw MethodError("expected an integer, got " + Quoted(text));
  return v;
}

std::string FloatText(float f) {
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, ec == std::errc() ? ptr : buf);
}

// Invokes the method during the visit, since the MethodAccess that Method passes in is a local,
// gone soon after Visit returns. If a name is listed twice, the first one wins.
class NameFinder final : public MethodVisitor {
 public:
  NameFinder(Component& c, std::string_view name) : MethodVisitor(c), name_(name) {}
  void Visit(std::string_view name, MethodAccess& method) override {
    if (found_ || name != name_) return;
    found_ = true;
    result_ = method.Invoke(argument);
  }
  std::optional<std::string_view> argument;
  bool found_ = false;
  MethodValue result_;

 private:
  std::string_view name_;
};

class NameLister final : public MethodVisitor {
 public:
  using MethodVisitor::MethodVisitor;
  void Visit(std::string_view name, MethodAccess&) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

}  // namespace

namespace MethodArgument {

std::int32_t ToInt(std::string_view text) { return ToInteger<std::int32_t>(text); }
std::int64_t ToLong(std::string_view text) { return ToInteger<std::int64_t>(text); }

float ToFloat(std::string_view text) {
  float v = 0;
  // from_chars also accepts 'inf' and 'nan', which isfinite turns away.
  if (!ParseNumber(text, v) || !std::isfinite(v)) throw MethodError("expected a number, got " + Quoted(text));
  return v;
}

bool ToBool(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t == "true") return true;
  if (t == "false") return false;
  throw MethodError("expected true or false, got " + Quoted(text));
}

// Strips one pair of quotes, and only when both ends have one; the text is otherwise kept as it
// is, outer spaces included.
std::string ToString(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

Vector3 ToVector3(std::string_view text) {
  std::string t(Trim(text));
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  // Commas become spaces so that both forms split alike: '[1,2,3]' is '1 2 3' after this loop.
  for (char& c : t)
    if (c == ',') c = ' ';
  Vector3 v{};
  int n = 0;
  std::string_view rest = t;
  for (rest = Trim(rest); !rest.empty(); rest = Trim(rest)) {
    const std::string_view part = rest.substr(0, rest.find(' '));
    rest.remove_prefix(part.size());
    // The count is tested first, so a fourth part throws before v[3] is touched.
    if (n == 3 || !ParseNumber(part, v[n]) || !std::isfinite(v[n]))
      throw MethodError("expected [x,y,z] of finite numbers, got " + Quoted(text));
    ++n;
  }
  if (n != 3) throw MethodError("expected [x,y,z] of finite numbers, got " + Quoted(text));
  return v;
}

int ToEnum(std::string_view text, const EnumInfo& info) {
  const std::string_view t = Trim(text);
  if (const EnumEntry* e = info.Find(t)) return e->value;
  int number = 0;
  // Names win over numbers. A flags enumeration takes any integer that fits, as a combination such
  // as 3 may have no entry; others need a matching entry.
  if (ParseNumber(t, number) && (info.flags || info.Find(number))) return number;
  std::string names;
  for (const auto& e : info.entries) {
    if (!names.empty()) names += ", ";
    names += e.name;
  }
  throw MethodError("expected one of " + names + ", got " + Quoted(text));
}

}  // namespace MethodArgument

std::string ToText(const MethodValue& value) {
  struct {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FloatText(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Vector3& v) const {
      std::string out(1, '[');
      // Commas follow the first two parts and the bracket the third, a form ToVector3 reads back.
      for (int i = 0; i < 3; ++i) (out += FloatText(v[i])) += i < 2 ? ',' : ']';
      return out;
    }
  } text;
  return std::visit(text, value);
}

namespace detail {

void RequireNoArgument(std::optional<std::string_view> argument) {
  // Blank text counts as no argument.
  if (argument && !Trim(*argument).empty()) throw MethodError("takes no argument, got " + Quoted(*argument));
}

// Only a missing argument fails here; an empty one passes, which a string parameter accepts.
std::string_view RequireArgument(std::optional<std::string_view> argument, std::string_view type) {
  if (!argument) throw MethodError("expects an argument (" + std::string(type) + ")");
  return *argument;
}

}  // namespace detail

MethodValue CallMethod(Component& component, std::string_view name, std::optional<std::string_view> argument) {
  NameFinder finder(component, name);
  finder.argument = argument;
  try {
    component.Methods(finder);
  } catch (const MethodError& e) {
    // Other exception types thrown by the method pass through without the prefix.
    throw MethodError(std::string(component.ClassName()) + "." + std::string(name) + " " + e.what());
  }
  if (!finder.found_) {
    std::string known;
    for (const std::string& n : MethodNames(component)) {
      known += known.empty() ? " (it has: " : ", ";
      known += n;
    }
    throw MethodError("no method '" + std::string(name) + "' in " + std::string(component.ClassName()) +
                      (known.empty() ? " (it has none)" : known + ")"));
  }
  return finder.result_;
}

std::vector<std::string> MethodNames(Component& component) {
  NameLister lister(component);
  component.Methods(lister);
  return lister.names;
}

}  // namespace Engine
