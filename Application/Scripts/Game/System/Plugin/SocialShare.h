#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Routine.h"

// Shares a screenshot of the game with a fixed text through the share sheet.
class SocialShare : public engine::Component {
  ENGINE_COMPONENT(SocialShare)

 public:
  static constexpr std::string_view DIR_NAME = "SocialShare";
  // The game's store page stands for its product page.
  static constexpr std::string_view ProductUrl = AppConst::Url::Review;
  // How long a capture may take to appear before the share is given up.
  static constexpr double CaptureWaitSeconds = 5.0;

  static std::string ShareText();

  void OnPostShareScreenShot(std::function<void()> shareIn_);
  // Shares nothing: runs the action a frame later.
  void OnPostShare(std::function<void()> shareIn_);
  void onPostShare(std::string text_, bool isScreenShot_, std::function<void()> shareIn_);

 protected:
  void Awake() override;

 private:
  std::filesystem::path Dir() const;
  std::filesystem::path ImgPathScreenShot() const;

  engine::Routine shareScreenShot(std::string text_, std::function<void()> result_);
  engine::Routine share(std::string text_, std::function<void()> result_);

  std::string m_imgScreenShot = "screenshot.png";
};
