/*
 * Decides which folder the game's content is read from, by testing candidates in order for the
 * Boot scene.
 */
#include "App/ContentFolder.h"

// The error_code overload makes a missing or unreadable folder count as no content instead of
// throwing. An empty path is refused first, as it would be looked up from the working folder.
bool ContentFolder::Holds(const std::filesystem::path& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_regular_file(folder / "Scene" / "Boot.json", ec);
}

std::optional<std::filesystem::path> ContentFolder::Find(const std::optional<std::filesystem::path>& chosen,
                                                         std::string_view chosenBy,
                                                         const std::filesystem::path& installed,
                                                         const std::filesystem::path& sourceTree, std::string& error) {
  if (chosen) {
    if (Holds(*chosen)) return chosen;
    error = std::string(chosenBy) + " " + chosen->string() + ": no game content there (no Scene/Boot.json)";
    return std::nullopt;
  }
  for (const auto& folder : {installed, sourceTree}) {
    if (Holds(folder)) return folder;
  }
  error = "no game content in " + (installed.empty() ? std::string("the install (the program's path is unknown)")
                                                     : installed.string()) +
          " nor in " + sourceTree.string() + "; give its folder with --content";
  return std::nullopt;
}

std::filesystem::path ContentFolder::Installed(const std::filesystem::path& fromBin) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return {};
  // From /usr/bin/tallywick, "../share/tallywick" gives /usr/share/tallywick. The ".." is resolved
  // in the text alone, so the result need not exist; Find tests it.
  return (self.parent_path() / fromBin).lexically_normal();
}
