/*
 * Carries out a scene row's leaving step through its root, if one is alive.
 */
#include "Application/Scripts/System/App/SceneMove.h"

#include "Application/Scripts/System/App/AppScene/AppScene.h"

void SceneMove::onFrom() {
  AppScene* root = appScene.Get();
  if (!root) return;
  root->OnFrom(args);
  root->canvasActive(false);
}
