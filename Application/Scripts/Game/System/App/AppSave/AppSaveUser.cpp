/*
 * Deletes each key the accessors use; a new key needs adding here.
 */
#include "Application/Scripts/Game/System/App/AppSave/AppSaveUser.h"

void AppSaveUser::DeleteAll() {
  Delete("SelectedOjisan");
  Delete("FireCount");
  Delete("ReadFireCount");
}
