/*
 * Fills the engine's component registry with the game's component classes, one Register call per
 * type. The startup code calls it after the engine is made and before the Boot scene is loaded,
 * because scenes and templates refer to these classes by name. Classes at global scope are
 * registered directly; those of the title, how-to-play, setting and in-game scenes sit in blocks
 * that each open one namespace, since some short names occur in more than one of them.
 */
#include "Application/Scripts/Game/GameComponents.h"

#include "Application/Scripts/Game/Scenes/Boot/AppBoot.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/Scenes/Common/CommonLoadFailed.h"
#include "Application/Scripts/Game/Scenes/Common/CommonLoading.h"
#include "Application/Scripts/Game/Scenes/Common/CommonMain.h"
#include "Application/Scripts/Game/Scenes/Common/CtrlHeader.h"
#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlMiddle.h"
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlTop.h"
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/HowToPlayUI.h"
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/ButtonCover.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBigOjisan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBox.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlNodes.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/InGameMain.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node.h"
#include "Application/Scripts/Game/Scenes/InGame/UI/CtrlButton.h"
#include "Application/Scripts/Game/Scenes/InGame/UI/CtrlLabel.h"
#include "Application/Scripts/Game/Scenes/InGame/UI/InGameUI.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlBottom.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlMiddle.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlReleasee.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlTop.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/NodeOjisan.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/SettingUI.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/Game/Scenes/Title/UI/ButtonGrid.h"
#include "Application/Scripts/Game/Scenes/Title/UI/ButtonType.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlBox.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlButton.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlDebug.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlGridSize.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlType.h"
#include "Application/Scripts/Game/Scenes/Title/UI/TitleMain.h"
#include "Application/Scripts/Game/Scenes/Title/UI/TitleUI.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSave/AppSaveManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Plugin/SocialShare.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogDebug.h"
#include "Application/Scripts/System/App/AppFade/AppFadeChara.h"
#include "Application/Scripts/System/App/AppFade/AppFadeDefault.h"
#include "Application/Scripts/System/App/AppFade/AppFadeOn.h"
#include "Application/Scripts/System/App/AppFade/AppFadeRing.h"
#include "Application/Scripts/System/App/AppFadeManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/App/AppScreen.h"
#include "Application/Scripts/System/UI/PageScrollRect.h"
#include "Application/Scripts/System/UI/SliderOnDragEnd.h"
#include "Application/Scripts/System/UI/UIScrollView.h"
#include "Application/Scripts/System/UI/UIDialog.h"
#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Application/Scripts/System/Utility/AnimatorHelperPlayable.h"

// A new component class that scenes or templates name needs two edits here: its header above and a
// Register line below. The compiler does not notice a forgotten line, as nothing else here ties
// the class to the registry. The ad placeholder components are not in the list; they are added
// from C++ by type.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<AppResourceManager>();
  registry.Register<AppSaveManager>();
  registry.Register<AppLocalizeManager>();
  registry.Register<AppScreen>();
  registry.Register<AppSoundManager>();
  registry.Register<SliderOnDragEnd>();
  registry.Register<PageScrollRect>();
  registry.Register<UIScrollView>();
  registry.Register<AppFirebaseManager>();
  registry.Register<SocialShare>();
  registry.Register<AppCacheManager>();
  registry.Register<AppSceneManager>();
  registry.Register<AppFadeManager>();
  registry.Register<AppFadeOn>();
  registry.Register<AppFadeDefault>();
  registry.Register<AppFadeChara>();
  registry.Register<AppFadeRing>();
  registry.Register<AnimatorHelper>();
  registry.Register<AnimatorHelperPlayable>();
  registry.Register<UIDialog>();
  registry.Register<AppBoot>();
  registry.Register<AppSceneCommon>();
  registry.Register<CommonMain>();
  registry.Register<CtrlHeader>();
  registry.Register<CommonLoading>();
  registry.Register<CommonLoadFailed>();
  // These four are found at global scope. The manager and UI classes of the same four scenes live
  // in namespaces and are added by the blocks below.
  registry.Register<AppSceneTitle>();
  registry.Register<AppSceneHowToPlay>();
  registry.Register<AppSceneInGame>();
  registry.Register<AppSceneSetting>();
  {
    using namespace Scripts::Game::Scenes::Title;
    // The using directive ends with its block. CtrlBox and CtrlButton here are the title's; the
    // in-game scene has classes of the same names, registered further down. Moving one of these
    // lines to another block would make it fail to compile or register a different type.
    registry.Register<TitleManager>();
    registry.Register<TitleUI>();
    registry.Register<CtrlGridSize>();
    registry.Register<ButtonGrid>();
    registry.Register<CtrlType>();
    registry.Register<ButtonType>();
    registry.Register<CtrlButton>();
    registry.Register<CtrlBox>();
    registry.Register<CtrlDebug>();
    registry.Register<TitleMain>();
  }
  {
    using namespace Scripts::Game::Scenes::HowToPlay;
    // CtrlMiddle and CtrlTop are the how-to-play classes here. The setting block uses the same two
    // names, and with both namespaces open in one scope each name would be ambiguous.
    registry.Register<HowToPlayManager>();
    registry.Register<HowToPlayUI>();
    registry.Register<CtrlMiddle>();
    registry.Register<CtrlTop>();
  }
  {
    using namespace Scripts::Game::Scenes::Setting;
    // CtrlMiddle and CtrlTop now mean the setting scene's classes. They are spelled as in the
    // block above but are different types, so neither pair of lines is a duplicate to remove.
    registry.Register<SettingManager>();
    registry.Register<SettingUI>();
    registry.Register<CtrlMiddle>();
    registry.Register<CtrlReleasee>();
    registry.Register<CtrlBottom>();
    registry.Register<NodeOjisan>();
    registry.Register<CtrlTop>();
  }
  {
    using namespace Scripts::Game::Scenes::InGame;
    // Only the manager sits directly in this namespace. The others are one level deeper and keep
    // their Main:: or UI:: prefix, because the directive opens InGame but not the namespaces
    // nested in it.
    registry.Register<InGameManager>();
    registry.Register<Main::InGameMain>();
    registry.Register<Main::CtrlBox>();
    registry.Register<Main::CtrlNodes>();
    registry.Register<Main::Node>();
    registry.Register<Main::ButtonCover>();
    registry.Register<Main::CtrlBigOjisan>();
    registry.Register<UI::InGameUI>();
    registry.Register<UI::CtrlButton>();
    registry.Register<UI::CtrlLabel>();
  }
  // Back at global scope: no using directive reaches these lines, so a plain name cannot pick up a
  // class from one of the scene namespaces.
  registry.Register<AppAdsManager>();
  registry.Register<UIDialogAds>();
  registry.Register<UIDialogDebug>();
}
