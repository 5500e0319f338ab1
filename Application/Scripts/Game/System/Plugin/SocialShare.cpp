/*
 * Shares a screenshot with a text through the platform's share sheet, as routines that span
 * frames. The screenshot path removes the old picture, asks the backend for a new one, waits for
 * the file and hands it over; the path without a picture waits a frame and runs its callback.
 */
#include "Application/Scripts/Game/System/Plugin/SocialShare.h"

#include <system_error>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Platform/Share/ShareSheet.h"

std::string SocialShare::ShareText() {
  return "#Tallywick #アプリ #ゲーム " + std::string(ProductUrl) + " ";
}

void SocialShare::Awake() {
  std::error_code ec;
  // The error code overload does not throw, so a failure here costs only a warning; the folder is
  // tried again before each capture.
  std::filesystem::create_directories(Dir(), ec);
  if (ec) engine::Log::Warning("SocialShare: cannot make " + Dir().string() + ": " + ec.message());
}

void SocialShare::OnPostShareScreenShot(std::function<void()> shareIn_) {
  StartRoutine(shareScreenShot(ShareText(), std::move(shareIn_)));
}

void SocialShare::OnPostShare(std::function<void()> shareIn_) { StartRoutine(share("", std::move(shareIn_))); }

void SocialShare::onPostShare(std::string text_, bool isScreenShot_, std::function<void()> shareIn_) {
  if (isScreenShot_) {
    StartRoutine(shareScreenShot(std::move(text_), std::move(shareIn_)));
  } else {
    StartRoutine(share(std::move(text_), std::move(shareIn_)));
  }
}

std::filesystem::path SocialShare::Dir() const {
  return GetEngine().GetDevice().PersistentDataPath() / std::string(DIR_NAME);
}

std::filesystem::path SocialShare::ImgPathScreenShot() const { return Dir() / m_imgScreenShot; }

engine::Routine SocialShare::shareScreenShot(std::string text_, std::function<void()> result_) {
  const std::filesystem::path image = ImgPathScreenShot();
  std::error_code ec;
  // An old picture must never reach the sheet in place of this one.
  std::filesystem::remove(image, ec);
  std::filesystem::create_directories(image.parent_path(), ec);
  std::string error;
  engine::Backend* backend = GetEngine().GetBackend();
  // A failed request is only logged: the wait below still runs and ends at the deadline, which
  // gives one exit for every missing picture.
  if (!backend || !backend->SaveScreenshot(image, error)) {
    engine::Log::Warning("SocialShare: no screenshot: " + (backend ? error : std::string("no backend")));
  }
  const double deadline = GetEngine().Time().time + CaptureWaitSeconds;
  // The file may appear some frames after the request, so its existence is the signal. An error
  // from the check counts as not there yet.
  while (!std::filesystem::exists(image, ec)) {
    if (GetEngine().Time().time >= deadline) {
      engine::Log::Warning("SocialShare: the screenshot never appeared; nothing was shared");
      // The callback also runs when nothing was shared, so it means finished, not succeeded.
      if (result_) result_();
      co_return;
    }
    co_await engine::NextFrame{};
  }
  GetEngine().Singletons().Shared<share::ShareSheet>().Share(std::move(text_), "", image);
  if (result_) result_();
}

engine::Routine SocialShare::share(std::string, std::function<void()> result_) {
  // Puts the callback after a frame's wait, so it does not run inside the call that started the
  // routine.
  co_await engine::NextFrame{};
  if (result_) result_();
}
