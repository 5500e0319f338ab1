/*
 * Keeps a pool of row items over the visible part of a vertical list. SetUp measures the row
 * pitch, sizes the pool and calls setting, which places and fills the items; Update then moves
 * whole rows between the ends of m_itemList as the content scrolls. m_rowNo is the data row at the
 * front of the list and m_diffPreFramePosition is minus that row times the pitch, so the two must
 * change together.
 */
#include "Application/Scripts/System/UI/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Application/Scripts/System/App/IPrefabLoader.h"
#include "Application/Scripts/System/Registered.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"

float UIScrollView::ItemScale() {
  // -1 marks a pitch not measured yet; SetUp puts it back so that a new template is measured
  // again.
  if (m_item && m_itemScale == -1) m_itemScale = m_item->RootSize().y + m_top + m_bottom;
  return m_itemScale;
}

float UIScrollView::scrollPosition() const {
  const engine::Object* content = m_content.Get();
  return content ? -content->AnchoredPosition().y : 0.0f;
}

float UIScrollView::itemX(int column_) const {
  // The centre of the column. With a column width of 100, left 10 and right 5, three columns stand
  // at 60, 165 and 265; a single column has width 0 here and stands at m_left.
  return m_left + (column_ != 0 ? m_right : 0.0f) + m_placeDistance * (static_cast<float>(column_) + 0.5f);
}

bool UIScrollView::SetUp(std::string_view path_, int count_, std::function<void(int, engine::Object*)> onUpdate_) {
  IPrefabLoader* loader = Registered<IPrefabLoader>::Get();
  m_item = loader ? loader->Prefab(path_) : nullptr;
  OnUpdateItem = std::move(onUpdate_);
  m_itemList.clear();
  m_checkList.clear();
  m_itemScale = -1;
  // The order matters: the pitch is asked for last because it needs the template. Written as !(x >
  // 0), the size checks refuse NaN as well.
  const std::string refused = !loader                                  ? "no resource manager"
                              : !m_item                                ? "no item template"
                              : !m_content || !m_scroller              ? "no content or scroll view"
                              : !OnUpdateItem                          ? "no fill action"
                              : m_direction != Direction::Vertical     ? "the horizontal direction"
                              : m_columns < 1                          ? "a column count of " + std::to_string(m_columns)
                              : !(ItemScale() > 0) || !(viewHeight() > 0) ? "a row pitch or view height of zero or less"
                                                                          : "";
  if (!refused.empty()) {
    engine::Log::Error(Owner().Path() + ": UIScrollView set up with " + refused + " at \"" + std::string(path_) +
                       "\"; it shows no items");
    m_item = nullptr;
    m_dispCnt = 0;
    return false;
  }
  // A view of 500 with a pitch of 120 needs 5 rows, so the pool has 9, or 18 items in two columns.
  m_dispRow = static_cast<int>(std::ceil(viewHeight() / ItemScale()));
  m_dispCnt = m_columns * (m_dispRow + 4);
  m_placeDistance = m_columns > 1 ? viewWidth() / static_cast<float>(m_columns) : 0.0f;
  m_scroller->SetVertical(true);
  m_scroller->SetHorizontal(false);
  m_scroller->SetContent(m_content.Get());
  changeCount(count_);
  setting(true);
  return true;
}

void UIScrollView::changeCount(int count_) {
  // A partly filled last row counts in full: 7 items in 3 columns take 3 rows. A negative count
  // gives height 0.
  const float rows = std::ceil(static_cast<float>(count_) / static_cast<float>(m_columns));
  m_content->Rect().sizeDelta.y = ItemScale() * std::max(rows, 0.0f);
  m_itemCount = count_;
}

engine::Object* UIScrollView::createItem(int slot_) {
  IPrefabLoader* loader = Registered<IPrefabLoader>::Get();
  engine::Object* item = loader ? loader->CreatePrefab(*m_item, m_content.Get()) : nullptr;
  if (!item) return nullptr;
  item->SetName(std::to_string(slot_));
  m_checkList.emplace_back(item);
  engine::RectTransform& rect = item->Rect();
  if (m_columns > 1) {
    rect.anchorMin = rect.anchorMax = {0, 1};
    // Leaves a gap of a twentieth of the column: a width of 100 gives items of 95.
    if (m_autoStretch) rect.sizeDelta.x = m_placeDistance + m_placeDistance * -0.5f / 10;
  } else {
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta.x = 0;  // the content's whole width
  }
  return item;
}

void UIScrollView::show(engine::Object* item_, int index_) {
  if (index_ < 0 || index_ >= m_itemCount) {
    item_->SetActive(false);
    return;
  }
  item_->SetActive(true);
  OnUpdateItem(index_, item_);
}

void UIScrollView::setting(bool refresh_) {
  if (refresh_) {
    m_diffPreFramePosition = 0;
    m_rowNo = 0;
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, 0});
  }
  m_itemList.clear();
  for (int i = 0; i < m_dispCnt; ++i) {
    engine::Object* item = i < static_cast<int>(m_checkList.size()) ? m_checkList[static_cast<size_t>(i)].Get() : nullptr;
    // Slots beyond the item count are hidden and stay out of m_itemList, so a short list creates
    // no objects it does not need.
    if (i >= m_itemCount) {
      if (item) item->SetActive(false);
      continue;
    }
    if (item) {
      item->SetActive(true);
    } else if (!(item = createItem(i))) {
      return;
    }
    // Without a refresh the slots continue from the current front row: with 2 columns and m_rowNo
    // 3, slot 0 shows item 6. An index past the end is hidden by show.
    const int d = refresh_ ? i : i + m_columns * m_rowNo;
    m_itemList.emplace_back(item);
    const int r = d / m_columns, c = d % m_columns;
    item->SetAnchoredPosition({itemX(c), -std::ceil(ItemScale() * static_cast<float>(r))});
    show(item, d);
  }
}

void UIScrollView::recycleDown() {
  const float pitch = ItemScale();
  const float poolHeight = std::ceil(pitch * static_cast<float>(m_dispCnt) / static_cast<float>(m_columns));
  // With a pitch of 100 and front row 0, the first move comes once the content is past 200, which
  // leaves one spare row above the view. It loops because a fast scroll can pass several rows in
  // one frame.
  while (scrollPosition() - m_diffPreFramePosition < -2 * pitch) {
    m_diffPreFramePosition -= pitch;
    for (int c = 0; c < m_columns; ++c) {
      engine::Ref<engine::Object> ref = m_itemList.front();
      m_itemList.pop_front();
      m_itemList.push_back(ref);
      engine::Object* item = ref.Get();
      // A destroyed item has still taken its turn in the list, so the other items keep their
      // order.
      if (!item) continue;
      // The row just below the pool, reckoned from the old front row; m_rowNo therefore goes up
      // only after the whole row is placed.
      item->SetAnchoredPosition({itemX(c), -(poolHeight + pitch * static_cast<float>(m_rowNo))});
      show(item, c + m_dispCnt + m_columns * m_rowNo);
    }
    ++m_rowNo;
  }
}

void UIScrollView::recycleUp() {
  const float pitch = ItemScale();
  // The reverse of recycleDown at the same threshold: with a pitch of 100 and front row 1, the row
  // returns once the content is back under 200. The second condition stops at data row 0.
  while (scrollPosition() - (m_diffPreFramePosition - pitch) > 0 && m_diffPreFramePosition < 0) {
    // Lowered first, since the items moved to the front take the new front row's position and
    // indices.
    --m_rowNo;
    m_diffPreFramePosition += pitch;
    for (int c = 0; c < m_columns; ++c) {
      engine::Ref<engine::Object> ref = m_itemList.back();
      m_itemList.pop_back();
      m_itemList.push_front(ref);
      engine::Object* item = ref.Get();
      if (!item) continue;
      item->SetAnchoredPosition({itemX(c), -(pitch * static_cast<float>(m_rowNo))});
      // Past the end only after an overscroll; such a row stays hidden like one above the top.
      show(item, m_rowNo < 0 ? -1 : c + m_rowNo * m_columns);
    }
  }
}

void UIScrollView::Update() {
  if (m_itemList.empty() || !m_content) return;
  recycleDown();
  recycleUp();
}

void UIScrollView::Move(int idx_) {
  if (m_itemList.empty() || idx_ < 0 || idx_ >= m_itemCount) return;
  const float pitch = ItemScale();
  // Counted in whole rows, a last partial row included, so that it can reach the top.
  const int rows = (m_itemCount + m_columns - 1) / m_columns;
  const int last = std::max(rows - m_dispRow, 0);
  // Starts the pool one row above the target, so that a small scroll back already has a row to
  // show.
  m_rowNo = std::clamp(idx_ / m_columns - 1, 0, last);
  m_diffPreFramePosition = static_cast<float>(m_rowNo) * -pitch;
  const int r = idx_ / m_columns;
  float y = pitch * static_cast<float>(std::min(r, last));
  // Near the end the content stops with its bottom edge on the view's. With 20 rows of 100 and a
  // view of 450, last is 15 and the half row visible adds 50, giving 1550, which is 2000 - 450.
  if (r >= last && last > 0) {
    const float visible = viewHeight() / pitch;
    y += pitch * (visible - std::floor(visible));
  }
  m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, y});
  // Must not refresh, as that would put the content and front row back at the top.
  setting(false);
}

void UIScrollView::OnFill(int count_, bool refresh_) {
  if (!m_item || !m_scroller) return;
  changeCount(count_);
  // The pool is left as it is; a later call with a positive count shows the scroll view and lays
  // it out again.
  if (m_itemCount <= 0) {
    m_scroller->Owner().SetActive(false);
    return;
  }
  m_scroller->Owner().SetActive(true);
  setting(refresh_);
}

void UIScrollView::Fields(engine::FieldTable& t) {
  t.Field("content", &UIScrollView::m_content)
      .Field("scroller", &UIScrollView::m_scroller)
      .Field("direction", &UIScrollView::m_direction)
      .Field("columns", &UIScrollView::m_columns)
      .Field("autoStretch", &UIScrollView::m_autoStretch)
      .Field("top", &UIScrollView::m_top)
      .Field("bottom", &UIScrollView::m_bottom)
      .Field("left", &UIScrollView::m_left)
      .Field("right", &UIScrollView::m_right);
}
