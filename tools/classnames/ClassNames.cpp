/*
 * Finds the type definitions in C++ text and reports the qualified names that more than one file
 * defines. The Lexer cuts the text into tokens and drops what could mislead, the Parser walks them
 * with a stack of open braces to know each type's qualified name and whether the linker sees it,
 * and FindNameClashes gathers the results over sorted files. Tokens and scope names are views into
 * the source text, so that text must outlive the parse; the definitions handed out own their
 * strings.
 */
#include "tools/classnames/ClassNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Baltrix::SourceCheck {

namespace {

struct Token {
  std::string_view text;
  int line;
};

// The cast matters: a negative char, such as a byte of UTF-8 text, is undefined input for the
// cctype functions.
bool IdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifier(std::string_view t) { return !t.empty() && IdentifierStart(t[0]); }

// Identifiers, numbers, "::" and single punctuation; comments, literals and directives dropped.
class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  std::vector<Token> Tokens() {
    std::vector<Token> out;
    // True while the current line has held nothing but blanks and comments, the one place where
    // '#' opens a directive.
    bool lineStart = true;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '\n') {
        ++line_, ++i_, lineStart = true;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++i_;
      } else if (c == '#' && lineStart) {
        SkipDirective();
      } else if (Starts("//")) {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else if (Starts("/*")) {
        SkipPast("*/", i_ + 2);
      } else if (c == '"' || c == '\'') {
        SkipQuoted(c);
        lineStart = false;
      } else {
        lineStart = false;
        const std::size_t start = i_;
        // A number, further down, takes letters, dots and single quotes with it, so 1'000 stays
        // one token and its quote opens no character literal.
        if (IdentifierStart(c)) {
          while (i_ < s_.size() && IdentifierChar(s_[i_])) ++i_;
          const std::string_view word = s_.substr(start, i_ - start);
          // The raw prefixes R, LR, uR, UR and u8R end in R, have at most three characters and
          // touch the quote. They need their own skipping, because backslashes and inner quotes
          // mean nothing in a raw literal.
          if (i_ < s_.size() && s_[i_] == '"' && !word.empty() && word.back() == 'R' && word.size() <= 3) {
            SkipRaw();
            continue;
          }
          if (i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'') && (word == "u8" || word == "u" || word == "U" || word == "L"))
            continue;  // the literal's prefix: the literal is skipped next
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
          while (i_ < s_.size() && (IdentifierChar(s_[i_]) || s_[i_] == '.' || s_[i_] == '\'')) ++i_;
        } else {
          // "::" stays one token so that the parser can tell a qualified name from the single ":"
          // of a base clause.
          i_ += Starts("::") ? 2 : 1;
        }
        out.push_back({s_.substr(start, i_ - start), line_});
      }
    }
    return out;
  }

 private:
  bool Starts(std::string_view p) const { return s_.substr(i_, p.size()) == p; }

  void SkipPast(std::string_view end, std::size_t from) {
    const std::size_t at = s_.find(end, from);
    const std::size_t stop = at == std::string_view::npos ? s_.size() : at + end.size();
    line_ += static_cast<int>(std::count(s_.begin() + static_cast<std::ptrdiff_t>(i_), s_.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
    i_ = stop;
  }

  // Stops at the newline without taking it: the main loop counts it and sets lineStart again. A
  // backslash before a newline carries the directive on to the next line, and a block comment may
  // do so too; the step back after SkipPast offsets the loop's own advance.
  void SkipDirective() {
    while (i_ < s_.size() && s_[i_] != '\n') {
      if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++line_, ++i_;
      else if (Starts("/*")) SkipPast("*/", i_ + 2), --i_;
      ++i_;
    }
  }

  // A backslash takes the next character along, so an escaped quote does not end the literal.
  void SkipQuoted(char quote) {
    for (++i_; i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n'; ++i_)
      if (s_[i_] == '\\') ++i_;
    ++i_;
  }

  // R"delim( ... )delim"
  void SkipRaw() {
    // Entered with i_ on the quote. The text between it and "(" is the delimiter, so R"x(a)x" is
    // closed by )x" and by nothing shorter.
    const std::size_t open = s_.find('(', i_);
    if (open == std::string_view::npos) {
      i_ = s_.size();
      return;
    }
    std::string close(1, ')');
    close.append(s_.substr(i_ + 1, open - i_ - 1));
    close += '"';
    SkipPast(close, open);
  }

  std::string_view s_;
  std::size_t i_ = 0;
  int line_ = 1;
};

struct Scope {
  std::vector<std::string_view> names;  // a namespace's or a type's name parts; none for a block
  bool visible;                         // a type defined directly inside is seen by the linker
};

// Scopes mirror the open braces: whatever consumes a "{" pushes one scope and a "}" pops one, so a
// branch that steps over a brace without pushing would shift the names of all that follows.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  std::vector<TypeDefinition> Definitions() {
    while (i_ < t_.size()) {
      const std::string_view t = t_[i_].text;
      if (t == "namespace") {
        Namespace();
      } else if (t == "extern" && At(i_ + 1) == "{") {  // extern "C" { ... }
        // The lexer has dropped the "C" literal, so the brace follows directly. The block adds no
        // name and keeps the visibility around it.
        scopes_.push_back({{}, Visible()});
        i_ += 2;
      } else if (t == "enum") {
        ++i_;
        if (At(i_) == "class" || At(i_) == "struct") ++i_;
        Type();
      } else if (t == "class" || t == "struct" || t == "union") {
        ++i_;
        Type();
      } else {
        // A function body or an initializer: types inside it are hidden from the linker.
        if (t == "{") scopes_.push_back({{}, false});
        if (t == "}" && !scopes_.empty()) scopes_.pop_back();
        ++i_;
      }
    }
    return found_;
  }

 private:
  // Past the end this gives an empty view, which equals no token, so looking ahead needs no bounds
  // checks.
  std::string_view At(std::size_t i) const { return i < t_.size() ? t_[i].text : std::string_view(); }
  bool Visible() const { return scopes_.empty() || scopes_.back().visible; }

  void Namespace() {
    std::size_t j = i_ + 1;
    std::vector<std::string_view> names;
    for (; j < t_.size() && At(j) != "{" && At(j) != ";" && At(j) != "="; ++j)
      if (IsIdentifier(At(j)) && At(j) != "inline") names.push_back(At(j));
    // An unnamed namespace hides its contents, and nested scopes inherit that. "namespace A::B {"
    // pushes one scope with two names, to match its single closing brace; an alias or a using
    // directive ends at "=" or ";" and pushes none.
    if (At(j) == "{") scopes_.push_back({names, Visible() && !names.empty()});
    i_ = j + 1;
  }

  // At the token after the class-key: a definition when a name (possibly qualified) is followed
  // by "{", "final {" or a base clause and "{". Otherwise the tokens are left to the main loop.
  void Type() {
    SkipAttributes();
    const int line = i_ < t_.size() ? t_[i_].line : 0;
    std::vector<std::string_view> name;
    std::size_t j = i_;
    while (IsIdentifier(At(j)) && At(j) != "final") {
      name.push_back(At(j++));
      if (At(j) != "::") break;
      ++j;
    }
    if (name.empty()) return;
    if (At(j) == "final") ++j;
    if (At(j) == ":")
      while (j < t_.size() && At(j) != "{" && At(j) != ";") ++j;
    // Leaves forward declarations, variables, the "class T" of a template head and
    // specialisations, where "<" follows the name. The brace of a specialisation then opens a
    // hidden block in the main loop.
    if (At(j) != "{") return;
    if (Visible()) {
      std::string qualified;
      for (const Scope& s : scopes_)
        for (std::string_view part : s.names) qualified.append(part).append("::");
      for (std::size_t k = 0; k < name.size(); ++k) qualified.append(name[k]).append(k + 1 < name.size() ? "::" : "");
      found_.push_back({qualified, line});
    }
    // Pushed for hidden types as well, since their closing brace pops a scope all the same.
    scopes_.push_back({name, Visible()});
    i_ = j + 1;
  }

  void SkipAttributes() {
    for (;;) {
      if (At(i_) == "[" && At(i_ + 1) == "[") {
        while (i_ < t_.size() && !(At(i_) == "]" && At(i_ + 1) == "]")) ++i_;
        i_ += 2;
      } else if (At(i_) == "alignas" && At(i_ + 1) == "(") {
        // Counts parentheses so that alignas(sizeof(T)) ends at its outer one: the depth runs 1,
        // 2, 1, 0.
        for (int depth = 0; i_ < t_.size();) {
          depth += At(i_) == "(" ? 1 : At(i_) == ")" ? -1 : 0;
          ++i_;
          if (depth == 0 && At(i_ - 1) == ")") break;
        }
      } else {
        return;
      }
    }
  }

  std::vector<Token> t_;
  std::size_t i_ = 0;
  std::vector<Scope> scopes_;
  std::vector<TypeDefinition> found_;
};

}  // namespace

std::vector<TypeDefinition> TypeDefinitions(std::string_view source) { return Parser(Lexer(source).Tokens()).Definitions(); }

std::vector<NameClash> FindNameClashes(const std::filesystem::path& root, const std::vector<std::string>& folders) {
  std::vector<std::filesystem::path> files;
  for (const std::string& folder : folders) {
    if (!std::filesystem::is_directory(root / folder)) throw std::runtime_error("no folder " + (root / folder).string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp")) files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the report the same on each run.
  std::sort(files.begin(), files.end());

  struct Seen {
    std::vector<std::string> places;
    std::vector<std::string> files;
  };
  std::map<std::string, Seen> seen;
  std::vector<std::string> order;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes: it sets the fail bit of `text`, not of `in`. A file that could not be
    // opened throws.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string file = path.lexically_relative(root).generic_string();
    for (const TypeDefinition& d : TypeDefinitions(text.str())) {
      Seen& s = seen[d.name];
      // Places and files grow together, so empty places mean a new name, and `order` takes it
      // once.
      if (s.places.empty()) order.push_back(d.name);
      if (std::find(s.files.begin(), s.files.end(), file) != s.files.end()) continue;
      s.files.push_back(file);
      s.places.push_back(file + ":" + std::to_string(d.line));
    }
  }
  std::vector<NameClash> clashes;
  for (const std::string& name : order)
    if (seen[name].files.size() > 1) clashes.push_back({name, seen[name].places});
  return clashes;
}

}  // namespace Baltrix::SourceCheck
