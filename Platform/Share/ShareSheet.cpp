#include "Platform/Share/ShareSheet.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Log.h"

namespace share {

void ShareSheet::Share(std::string text, std::string link, std::filesystem::path image) {
  // Quoted as JSON strings, so a line break in the text cannot split the log line.
  auto quoted = [](const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  engine::Log::Info("share: text " + quoted(text) + ", link " + quoted(link) + ", image " + quoted(image.string()));
  shared_.push_back({std::move(text), std::move(link), std::move(image)});
}

}  // namespace share
