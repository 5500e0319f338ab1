/*
 * Builds the UI shared by the screens and offers it to the framework through IAppSceneCommon.
 * Registration happens on awake, while the header and overlays are made later in OnLoad, so their
 * accessors return null until then. A template that cannot be created is skipped and its handle
 * stays empty, which is why callers check before use.
 */
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"

#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/System/Registered.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"

using Common = AppConst::Path::Prefab::Common;

namespace {

// The selected character's face for the overlays; none when the record names no character.
std::shared_ptr<engine::Sprite> SelectedFace() {
  // Reads the record at the moment of the call, so it must already exist by the time this scene
  // loads.
  auto* cache = AppCacheManager::Required();
  if (!cache) return nullptr;
  const int32_t selected = cache->User().SelectedOjisan;
  auto list = AppResourceManager::LoadAsset<Game::System::Data::OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
  auto ojisan = list ? list->Get(selected) : nullptr;
  if (!ojisan) return nullptr;
  return AppResourceManager::LoadResource<engine::Sprite>(AppConst::Path::SpritePath::Ojisan(ojisan->id, ojisan->imageNormal));
}

// Gives null when there is no resource manager, when the template yields no object, or when that
// object has no T.
template <class T>
T* Create(std::string_view path, engine::Object* parent) {
  auto* resources = AppResourceManager::Required();
  engine::Object* o = resources ? resources->CreatePrefab(path, parent) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void AppSceneCommon::OnAwake() { Registered<IAppSceneCommon>::Set(GetEngine(), this); }

// Has no effect until OnLoad has found the event system.
void AppSceneCommon::CollisionAll(bool flag_) {
  if (engine::EventSystem* events = m_uiEvent.Get()) events->Owner().SetActive(flag_);
}

engine::Routine AppSceneCommon::OnLoad() {
  GetEngine().GetDevice().SetMultiTouchEnabled(false);
  // The search finds active objects only, so the handle is kept: once CollisionAll(false) has
  // hidden the object, looking it up by name again would fail.
  if (engine::Object* events = GetEngine().FindActiveObject("EventSystem")) {
    m_uiEvent = events->GetComponent<engine::EventSystem>();
  }

  m_main = Create<CommonMain>(Common::Main, GetCanvas(Layer::Main));
  if (CommonMain* main = m_main.Get()) {
    main->SetUp();
    if (::CtrlHeader* header = main->CtrlHeader()) {
      // Starts hidden; a screen brings it up through CommonMain::ShowHeader.
      header->SetActive(false);
      if (auto* localize = AppLocalizeManager::Required()) header->ButtonBack().SetText(localize->StringDataList()->common.back);
    }
  }

  // Looked up once and shared by both overlays. A null face is passed on as well and clears their
  // images.
  const auto face = SelectedFace();
  m_loading = Create<CommonLoading>(Common::Loading, GetCanvas(Layer::System));
  if (CommonLoading* loading = m_loading.Get()) {
    // Hides the overlay in the same step that creates it, so it does not show before Play.
    loading->SetUp();
    loading->SetImage(face);
  }
  m_loadingAds = Create<CommonLoading>(Common::LoadingAds, GetCanvas(Layer::System));
  if (CommonLoading* loading = m_loadingAds.Get()) {
    loading->SetUp();
    loading->SetImage(face);
  }
  if (auto* resources = AppResourceManager::Required()) {
    resources->CreatePrefab(Common::Mask, GetCanvas(Layer::System));
    resources->CreatePrefab(Common::Bg, GetCanvas(Layer::BG));
  }
  co_await engine::NextFrame{};
}
