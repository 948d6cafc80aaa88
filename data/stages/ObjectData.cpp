/*
 * Fills a static piece's record either from a placed object or from given values. Only the first
 * way passes the name through SetNameFromPiece, which reduces the names of decoration cubes and
 * pause pieces to those of their templates.
 */
#include "data/stages/ObjectData.h"

#include "platform/core/GameObject.h"

#include <array>

namespace Baltrix {

namespace {

constexpr std::string_view kDecoCube = "[D75]Deco_Cube_";
constexpr std::array<std::string_view, 8> kDecoColours = {"A_BLUE", "B_BLUE",   "A_GREEN",  "B_GREEN",
                                                          "A_RED",  "B_RED",    "A_YELLOW", "B_YELLOW"};
constexpr std::string_view kPauseEventer = "Pause_Eventer";

}  // namespace

// Matches by substring, so text around the known part is lost: "[D75]Deco_Cube_A_BLUE (2)" becomes
// "[D75]Deco_Cube_A_BLUE".
void ObjectData::SetNameFromPiece(std::string_view pieceName) {
  if (pieceName.find(kDecoCube) != std::string_view::npos) {
    // An unknown colour keeps the previous name, as the map tool always did.
    for (std::string_view colour : kDecoColours) {
      if (pieceName.find(colour) != std::string_view::npos) {
        Name = std::string(kDecoCube) + std::string(colour);
        return;
      }
    }
    return;
  }
  if (pieceName.find(kPauseEventer) != std::string_view::npos) {
    Name = std::string(kPauseEventer);
    return;
  }
  // Other names are stored unchanged, a copy suffix included, so such a piece must already bear
  // its template's name.
  Name = std::string(pieceName);
}

void ObjectData::OnSetData(const Engine::GameObject& piece) {
  SetNameFromPiece(piece.name);
  const Engine::Transform& t = piece.transform();
  Position = t.position();
  EulerAngles = t.eulerAngles();
  Scale = t.localScale();
}

// The name is taken as given, so callers pass a template name here.
void ObjectData::OnSetData(std::string name, Engine::Vector3 pos, Engine::Vector3 angle, Engine::Vector3 scale) {
  Name = std::move(name);
  Position = pos;
  EulerAngles = angle;
  Scale = scale;
}

}  // namespace Baltrix
