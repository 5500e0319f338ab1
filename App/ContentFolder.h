#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where a run reads the game's content from.
class ContentFolder {
 public:
  // A folder is the game's content when it holds the Boot scene.
  static bool Holds(const std::filesystem::path& folder);

  // `chosen` (named `chosenBy` in the reason: "--content" or "TALLYWICK_CONTENT") when given,
  // and nothing else then; else `installed`, the content an install put beside the program;
  // else `sourceTree`, the Content/ of the tree a developer's build was made from. None, with
  // a one-line reason naming where it looked, when none of them holds the content.
  static std::optional<std::filesystem::path> Find(const std::optional<std::filesystem::path>& chosen,
                                                   std::string_view chosenBy, const std::filesystem::path& installed,
                                                   const std::filesystem::path& sourceTree, std::string& error);

  // The content an install puts beside the program: `fromBin` (e.g. "../share/tallywick")
  // from the folder of the running executable (/proc/self/exe); empty when that cannot be read.
  static std::filesystem::path Installed(const std::filesystem::path& fromBin);
};
