#pragma once
// Starting helper programs (a browser, the desktop's notifier) without a shell: the argument
// vector goes to execvp as it is, the program runs detached (never waited for, never a zombie),
// with standard input and output on /dev/null so it cannot touch the console's replies.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// argv[0] is the program (looked up on PATH when it has no slash). It gets the game's
// environment without the variables named in `withheld` (account keys are no business of a
// browser). 0 once it runs, else the errno of what failed (ENOENT for a program not there).
int StartDetached(const std::vector<std::string>& argv, const std::vector<std::string>& withheld = {});

// The executable file `program` names: itself when it holds a slash, else the first match in the
// colon-separated `searchPath` (empty entries, meaning the current folder, are skipped).
std::optional<std::filesystem::path> FindOnPath(std::string_view program, std::string_view searchPath);
// As above with the process's PATH.
std::optional<std::filesystem::path> FindOnPath(std::string_view program);

}  // namespace Engine
