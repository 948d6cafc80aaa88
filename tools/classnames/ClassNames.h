#pragma once
// The types (class, struct, union, enum) a C++ source file defines where the linker can see
// them: at namespace scope or nested in such a type, outside anonymous namespaces and function
// bodies. Two such types with one qualified name in one program break the one-definition rule
// without a word from compiler or linker (their inline members and destructors become one
// symbol), so the build lists every definition and refuses a name defined in two files.
// The text is read as written: comments, literals and preprocessor lines are skipped, so a type
// that a macro defines is not seen; specialisations and forward declarations are no definitions.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Baltrix::SourceCheck {

struct TypeDefinition {
  std::string name;  // qualified: "Engine::Image", "Baltrix::Session::Options"
  int line = 0;
};

std::vector<TypeDefinition> TypeDefinitions(std::string_view source);

struct NameClash {
  std::string name;
  std::vector<std::string> places;  // "file:line", two or more, in the order found
};

// Every .h and .cpp under the folders, by path relative to root; names defined in one file only
// (once per file: a header is one definition however often it is included) are not clashes.
std::vector<NameClash> FindNameClashes(const std::filesystem::path& root, const std::vector<std::string>& folders);

}  // namespace Baltrix::SourceCheck
