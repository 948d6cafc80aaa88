// The one-definition check: which types a source text defines for the linker, and a name defined
// in two files is reported with both places.
#include "tools/classnames/ClassNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Baltrix::SourceCheck {
namespace {

// Keeps the names in the order TypeDefinitions returns them and drops the rest, so the expected
// lists below are sensitive to order as well as content.
std::vector<std::string> Names(std::string_view source) {
  std::vector<std::string> out;
  for (const TypeDefinition& d : TypeDefinitions(source)) out.push_back(d.name);
  return out;
}

TEST(ClassNamesTest, TypesTheLinkerSeesAreFoundByQualifiedName) {
  struct Case {
    const char* source;
    std::vector<std::string> names;
  };
  // An enclosing type comes before the types nested in it, as Outer before Outer::Inner, and an
  // empty list means that nothing in the source counts as a definition.
  const Case cases[] = {
      {"namespace Engine { class Image : public Graphic { int x; }; }", {"Engine::Image"}},
      {"namespace Engine { struct Image { int w; }; }", {"Engine::Image"}},
      {"namespace A::B { struct S final : X<int, Y> {}; enum class E : int { a }; }", {"A::B::S", "A::B::E"}},
      {"namespace A { struct Outer { struct Inner {}; void f() { struct Local {}; } }; }", {"A::Outer", "A::Outer::Inner"}},
      {"struct A::Inner {};", {"A::Inner"}},
      {"template <class T, typename U = int> struct Box { T t; };", {"Box"}},
      {"struct [[nodiscard]] alignas(16) Tagged {};", {"Tagged"}},
      // Internal linkage, function bodies, forward declarations, specialisations, uses.
      {"namespace { struct Hidden {}; } namespace A { namespace { struct Hidden {}; } }", {}},
      {"void f() { struct Local {}; auto l = [] { struct L {}; }; }", {}},
      {"namespace A { class Image; struct B; friend class C; struct D* p; enum class E : int; }", {}},
      {"template <> struct std::hash<A::Key> { }; template <class T> struct Box<T*> {};", {}},
      {"namespace A { struct X x{}; class Y f() { return {}; } }", {}},
      // Comments, literals and directives are not code.
      {"// struct C {};\n/* struct D {}; */ const char* s = \"struct E {};\"; char q = '{';\n"
       "#define TABLE(T) struct T {};\nconst char* r = R\"x(struct F {} )\" )x\";\nstruct G {};",
       {"G"}},
      {"#if 0\n#endif\nnamespace N {\n#define OPEN {\n struct H {}; }", {"N::H"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.source), c.names) << c.source;
}

TEST(ClassNamesTest, ANameDefinedInTwoFilesIsAClashNamingBoth) {
  const auto root = std::filesystem::temp_directory_path() / "baltrix-classnames-test";
  // Clears what an earlier run may have left, since a failed ASSERT or an exception skips the
  // removal at the end.
  std::filesystem::remove_all(root);
  const auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((root / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scan reads it.
    std::ofstream(root / file) << text;
  };
  write("ui/Image.h", "namespace Engine {\nclass Image : public Graphic {};\n}\n");
  write("render/Image.h", "namespace Engine {\n\nstruct Image {};\nstruct Once {};\n}\n");
  // This Once has internal linkage, so it does not clash with Engine::Once in render/Image.h.
  write("render/Image.cpp", "namespace Engine { namespace { struct Once {}; } }\n");
  // Both branches define Twice, but within one file, and a clash needs two files.
  write("render/Twice.h", "#if A\nstruct Twice {};\n#else\nstruct Twice {};\n#endif\n");

  const std::vector<NameClash> clashes = FindNameClashes(root, {"render", "ui"});
  // Stops here on a wrong count, so that clashes[0] is not read from an empty vector.
  ASSERT_EQ(clashes.size(), 1u);
  EXPECT_EQ(clashes[0].name, "Engine::Image");
  EXPECT_EQ(clashes[0].places, (std::vector<std::string>{"render/Image.h:3", "ui/Image.h:2"}));
  // Without ui, Engine::Image has one definition left, and neither Once nor Twice counts as a
  // clash.
  EXPECT_TRUE(FindNameClashes(root, {"render"}).empty());
  // A directory that does not exist must throw; an empty result would look the same as a tree
  // without clashes.
  EXPECT_THROW(FindNameClashes(root, {"renderer"}), std::runtime_error);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Baltrix::SourceCheck
