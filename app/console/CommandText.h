#pragma once
// Reading a command's words (counts, numbers, the text after the first word) and writing the
// numbers of its reply. Readers throw ConsoleError with the command's usage or a reason fit for
// the script's author.
#include "app/console/Console.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Baltrix::App {

// The line must have exactly `count` words.
void ExpectArgs(const CommandLine& line, std::size_t count, std::string_view usage);
// A finite decimal number; a leading '+' is allowed. `what` names it in the error.
double Number(const std::string& text, std::string_view what);
// Everything after the first word, trimmed ("" when there is nothing).
std::string_view AfterFirstWord(const CommandLine& line);
// A float as its shortest text, so 0.1f reads 0.1 rather than 0.10000000149011612.
double ShortestDouble(float f);
// Vectors as arrays of such numbers, [x,y] or [x,y,z].
Reply Floats(std::initializer_list<float> values);

}  // namespace Baltrix::App
