/*
 * Holds the placeholder ads' wording for each language and builds the banner caption from it.
 */
#include "App/AdPlaceholderWords.h"

AdPlaceholderWords AdPlaceholderWords::For(std::string_view language) {
  // The braces fill the fields by position, so each list must keep the order in which the struct
  // declares them.
  if (language == "ja") return {"リワード広告", "インタースティシャル広告", "タップで閉じる", "広告バナー", "アダプティブ", "スマート"};
  if (language == "de") return {"Werbung mit Belohnung", "Vollbildwerbung", "Zum Schließen tippen", "Werbebanner", "adaptiv", "smart"};
  return {"Rewarded ad", "Interstitial ad", "tap to close", "Ad banner", "adaptive", "smart"};
}

std::string AdPlaceholderWords::BannerCaption(const ads::AdSize& size) const {
  std::string caption = banner + " ";
  if (size.GetKind() == ads::AdSize::Kind::AnchoredAdaptive) caption += adaptive + " ";
  if (size.GetKind() == ads::AdSize::Kind::Smart) caption += smart + " ";
  return caption + std::to_string(size.Width()) + "x" + std::to_string(size.Height());
}
