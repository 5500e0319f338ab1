#pragma once

#include <functional>

#include "Platform/Engine/UI/ScrollRect.h"

namespace engine {
class FieldTable;
}  // namespace engine

// A horizontal scroll view of equal pages laid out by a grid on its content: a drag that ends
// between pages eases onto a page (a short fast drag flicks one page on), and code steps to
// the next, previous or a numbered page with an eased move. Every page change is told to the
// callback as a 1-based page number. A page's index is 0 for page 1, -1 for page 2 and so on.
class PageScrollRect : public engine::ScrollRect {
  ENGINE_COMPONENT(PageScrollRect)

 public:
  // Measures the page from the content's grid and reports page 1. Refused (false, logged, the
  // view stays inert) without a callback, without a grid, with a page width of zero or less,
  // or with fewer than one page.
  virtual bool SetUp(std::function<void(int)> onPageChange_, int maxPage_);
  // Page moves; one that would leave the first to last page does nothing.
  virtual void Next();
  virtual void Prev();
  virtual void Page(int pageNo_);

  int CurrentPage() const { return currentPage(m_prevPageIdx); }
  PageScrollRect& Animation(bool enable_);
  PageScrollRect& Drag(bool enable_);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  // The page index of a content x: x / page width to the nearest integer, ties to even.
  static int PageIndex(float x_, float pageWidth_);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  static void Fields(engine::FieldTable& t);

 protected:
  // The base's creation step waits for SetUp.
  void Awake() override {}
  void Update() override;

 private:
  static int currentPage(int pageIdx_) { return 1 - pageIdx_; }
  bool isSetUp() const { return m_pageWidth > 0; }
  float contentX() const;
  void setContentX(float x_);
  void report(int page_);
  void moveInit(int movePage_);
  void dragEasing(float deltaTime_);
  void pageEasing(float deltaTime_);

  float m_pageWidth = 0;
  int m_prevPageIdx = 0;
  float m_time = 0;
  float m_pagePosX = 0;
  int m_movePage = 0;
  float m_moveTo = 0;
  int m_moveState = 0;
  int m_maxPage = 0;
  float m_dragSpeed = 0;
  float m_offsetX = 0;
  std::function<void(int)> onPageChange;
  bool m_animEnable = true;
  bool m_dragEnable = true;
};
