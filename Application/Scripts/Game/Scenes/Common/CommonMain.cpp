/*
 * Forwards the shared header's back press to whatever ButtonBack holds at that moment, so the
 * listener is added once and screens only swap the function.
 */
#include "Application/Scripts/Game/Scenes/Common/CommonMain.h"

#include "Platform/Engine/Fields/FieldTraits.h"

void CommonMain::SetUp() {
  ::CtrlHeader* header = ctrlHeader.Get();
  if (!header) return;
  engine::Ref<CommonMain> self = this;
  header->ButtonBack().AddListener([self] {
    if (CommonMain* main = self.Get(); main && main->ButtonBack) main->ButtonBack();
  });
}

void CommonMain::Fields(engine::FieldTable& t) { t.Field("ctrlHeader", &CommonMain::ctrlHeader); }
