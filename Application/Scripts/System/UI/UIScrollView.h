#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace engine {
class FieldTable;
}  // namespace engine

// A vertical list of many data items over a small pool of item objects: enough rows to cover
// the view plus four, in one or more columns. As the content scrolls, whole rows of the pool
// move from one end to the other and are refilled through the fill action with the data
// index they now show. Item objects are created on demand up to the pool size and never
// destroyed, only hidden.
class UIScrollView : public engine::Component {
  ENGINE_COMPONENT(UIScrollView)

 public:
  // Only the vertical form is built: a horizontal view is refused at set-up.
  enum class Direction { Vertical = 0, Horizontal = 1 };

  // Loads the item template at path_ below the object-template folder, sizes the content for
  // count_ items and lays the pool out from the top. Refused (false, logged, the view stays
  // without a pool) without a template, content, scroll view or fill action, with a row pitch
  // or column count of zero or less, or for the horizontal direction.
  bool SetUp(std::string_view path_, int count_, std::function<void(int, engine::Object*)> onUpdate_);
  // Changes the number of items and lays the pool out again (from the top with refresh_);
  // with no items the scroll view's object is hidden.
  void OnFill(int count_, bool refresh_);
  // Scrolls so that the item's row stands near the top.
  void Move(int idx_);

  // The row pitch: the template's height plus the top and bottom margins, measured once.
  float ItemScale();
  engine::Object* RectTrans() const { return m_content.Get(); }
  // Every item object created so far, in creation (pool slot) order.
  const std::vector<engine::Ref<engine::Object>>& Items() const { return m_checkList; }
  int PoolSize() const { return m_dispCnt; }

  // Layout fields, set by the view's template.
  engine::Ref<engine::Object> m_content;
  engine::Ref<engine::ScrollRect> m_scroller;
  Direction m_direction = Direction::Vertical;
  int m_columns = 1;
  bool m_autoStretch = true;
  float m_top = 0;
  float m_bottom = 0;
  float m_left = 0;
  float m_right = 0;

  static void Fields(engine::FieldTable& t);

 protected:
  void Update() override;

 private:
  float viewHeight() const { return Owner().Rect().sizeDelta.y; }
  float viewWidth() const { return Owner().Rect().sizeDelta.x; }
  // Negated content y: 0 at the top, negative as the content is scrolled down.
  float scrollPosition() const;
  float itemX(int column_) const;
  void changeCount(int count_);
  void setting(bool refresh_);
  engine::Object* createItem(int slot_);
  void show(engine::Object* item_, int index_);
  void recycleDown();
  void recycleUp();

  int m_dispCnt = 0;
  int m_itemCount = 0;
  std::shared_ptr<engine::Template> m_item;
  std::list<engine::Ref<engine::Object>> m_itemList;
  std::vector<engine::Ref<engine::Object>> m_checkList;
  float m_diffPreFramePosition = 0;
  float m_placeDistance = 0;
  int m_rowNo = 0;
  int m_dispRow = 0;
  float m_itemScale = -1;
  std::function<void(int, engine::Object*)> OnUpdateItem;
};
