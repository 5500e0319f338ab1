/*
 * Pages a scroll view by writing the content's anchored x. SetUp must succeed first, because the
 * page width it measures decides whether anything pages. OnEndDrag and moveInit choose the target
 * page, report it and store the starting state; Update then advances the easing before the base's
 * own step. Later pages lie at lower x, so indexes run down from 0.
 */
#include "Application/Scripts/System/UI/PageScrollRect.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"

namespace {
// Degrees to radians as the nearest float, so that 90 degrees gives a sine of exactly 1.
constexpr float kDegToRad = static_cast<float>(std::numbers::pi / 180.0);
// A last pointer movement of at least this many pixels flicks to the neighbouring page.
constexpr float kFlickDistance = 10.0f;
}  // namespace

int PageScrollRect::PageIndex(float x_, float pageWidth_) { return static_cast<int>(std::nearbyint(x_ / pageWidth_)); }

float PageScrollRect::contentX() const {
  engine::Object* c = Content();
  return c ? c->AnchoredPosition().x : 0.0f;
}

void PageScrollRect::setContentX(float x_) {
  if (engine::Object* c = Content()) c->SetAnchoredPosition({x_, c->AnchoredPosition().y});
}

void PageScrollRect::report(int page_) { onPageChange(page_); }

bool PageScrollRect::SetUp(std::function<void(int)> onPageChange_, int maxPage_) {
  ScrollRect::Awake();
  engine::Object* c = Content();
  auto* grid = c ? c->GetComponent<engine::GridLayoutGroup>() : nullptr;
  const float width = grid ? (grid->CellSize().x + grid->Spacing().x) * c->LocalScale().x : 0.0f;
  // Written as !(width > 0) so that a NaN width is refused too.
  const char* refused = !onPageChange_ ? "no page-change callback"
                        : !grid        ? "no grid layout on the content"
                        : !(width > 0) ? "a page width of zero or less"
                        : maxPage_ < 1 ? "fewer than one page"
                                       : nullptr;
  if (refused) {
    engine::Log::Error(Owner().Path() + ": PageScrollRect set up with " + refused + "; it does not page");
    // A zero width makes isSetUp false, which turns off stepping and easing even after an earlier
    // successful SetUp.
    m_pageWidth = 0;
    onPageChange = nullptr;
    return false;
  }
  m_pageWidth = width;
  onPageChange = std::move(onPageChange_);
  m_movePage = 0;
  m_maxPage = maxPage_;
  m_prevPageIdx = 0;
  m_offsetX = contentX();
  report(1);
  return true;
}

PageScrollRect& PageScrollRect::Animation(bool enable_) {
  m_animEnable = enable_;
  return *this;
}

PageScrollRect& PageScrollRect::Drag(bool enable_) {
  m_dragEnable = enable_;
  return *this;
}

void PageScrollRect::moveInit(int movePage_) {
  if (!isSetUp()) return;
  // With a width of 320 and x at -320 (page 2), Next gives -1 + -1 = -2, which is page 3.
  const int idx = -movePage_ + PageIndex(contentX(), m_pageWidth);
  const int target = currentPage(idx);
  if (target < 1 || target > m_maxPage) return;
  m_dragSpeed = 0;
  m_moveState = 0;
  m_time = 0;
  m_movePage = -movePage_;
  m_prevPageIdx = idx;
  m_pagePosX = contentX();
  report(target);
}

void PageScrollRect::Next() { moveInit(1); }

void PageScrollRect::Prev() { moveInit(-1); }

void PageScrollRect::Page(int pageNo_) {
  if (pageNo_ < 1 || pageNo_ > m_maxPage) return;
  // Turns a page number into a step from the current page: Page(3) on page 2 gives 3 + -1 - 1 = 1,
  // one page forward.
  moveInit(pageNo_ + m_prevPageIdx - 1);
}

void PageScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  // A drag does not begin while a stepped move is running, as both would write the content's x.
  if (m_movePage == 0) ScrollRect::OnBeginDrag(e);
}

void PageScrollRect::OnEndDrag(engine::PointerEventData& e) {
  if (!isSetUp()) {
    ScrollRect::OnEndDrag(e);
    return;
  }
  if (!m_dragEnable) {
    // The base is not told, so it neither glides nor springs back until the next drag.
    StopMovement();
    return;
  }
  ScrollRect::OnEndDrag(e);
  m_dragSpeed = 0;
  m_moveState = 0;
  const float x = contentX();
  int idx = PageIndex(x, m_pageWidth);
  const float d = e.delta.x;
  // On page 1, a last movement of -12 turns index 0 into -1, so page 2 is chosen though the
  // content has barely moved.
  if (idx == m_prevPageIdx && std::fabs(d) >= kFlickDistance) idx += d >= 0 ? 1 : -1;
  StopMovement();
  // At or beyond the last page no easing starts. With three pages of 320 and an offset of 0, the
  // bound is -640.
  if (x <= m_offsetX + m_pageWidth * static_cast<float>(1 - m_maxPage) || currentPage(idx) > m_maxPage) {
    m_prevPageIdx = 1 - m_maxPage;
    report(m_maxPage);
    return;
  }
  if (currentPage(idx) <= 0 || x >= 0) {
    m_prevPageIdx = 0;
    report(1);
    return;
  }
  m_dragSpeed = std::fabs(d);
  m_moveTo = m_offsetX + m_pageWidth * static_cast<float>(idx);
  // Both directions start the easing at the share of the page already covered. For a target of
  // -320 and a width of 320, x = -240 gives f = 0.75, used as it is; x = -400 gives f = 0.25, used
  // as 1 - f = 0.75.
  const float f = std::fabs(std::fmod(x, m_pageWidth)) / m_pageWidth;
  if (x == m_moveTo) {
    // Already on the page. Easing from time f = 0 would throw the content a whole page off first.
  } else if (x > m_moveTo) {
    m_moveState = 1;
    m_time = f;
  } else {
    m_moveState = 2;
    m_time = 1 - f;
  }
  m_prevPageIdx = idx;
  report(currentPage(idx));
}

void PageScrollRect::dragEasing(float deltaTime_) {
  if (m_moveState == 0) return;
  // A faster release settles sooner: a speed of 20 advances t by 7 per second, against 5 for a
  // speed of 0.
  const float t = std::fmin(m_time + deltaTime_ * (5 + 0.1f * m_dragSpeed), 1.0f);
  m_time = t;
  const float c = std::cos((t * 90.0f) * kDegToRad);
  setContentX(m_moveState == 1 ? m_moveTo + m_pageWidth * c : m_moveTo - m_pageWidth * c);
  if (t >= 1) m_moveState = 0;
}

void PageScrollRect::pageEasing(float deltaTime_) {
  if (m_movePage == 0) return;
  const float t = m_animEnable ? std::fmin(m_time + deltaTime_ * 3, 1.0f) : 1.0f;
  m_time = t;
  const float a = m_pageWidth * static_cast<float>(m_movePage);
  float b = a * std::sin((t * 90.0f) * kDegToRad);
  if (a < 0) {
    b = std::fmax(b, a);
  } else {
    b = std::fmin(b, a);
  }
  setContentX(m_pagePosX + b);
  // Exact equality works because t is capped at 1, where the sine is exactly 1. Were it never met,
  // m_movePage would stay set and OnBeginDrag would go on ignoring drags.
  if (b == a) {
    m_movePage = 0;
    StopMovement();
  }
}

void PageScrollRect::Update() {
  if (isSetUp()) {
    const float dt = GetEngine().DeltaTime();
    dragEasing(dt);
    pageEasing(dt);
  }
  ScrollRect::Update();
}

void PageScrollRect::Fields(engine::FieldTable& t) { ScrollRect::Fields(t); }
