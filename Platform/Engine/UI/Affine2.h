#pragma once

#include <cmath>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Math/Vec2.h"

namespace engine {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Carries UI placement from an
// object's layout rect to the screen, with scale and rotation about pivots on the way.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 Rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale and rotation about a point, as an object's local transform applies them.
  static Affine2 About(Vec2 point, float degrees, float sx, float sy) {
    return Translate(point) * Rotate(degrees) * Scale(sx, sy) * Translate({-point.x, -point.y});
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  // Below this a map squashes everything to a line or a point: nothing drawn, nothing hit.
  bool IsDegenerate() const { return std::fabs(Determinant()) < 1e-10f; }
  Affine2 Inverse() const {
    const float det = Determinant();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The axis-aligned box around the rect's mapped corners.
  Rect Bounds(const Rect& r) const {
    const Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.XMax(), r.YMax()}), Apply({r.x, r.YMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::fmin(x0, q.x);
      x1 = std::fmax(x1, q.x);
      y0 = std::fmin(y0, q.y);
      y1 = std::fmax(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b,         m.b * n.a + m.d * n.b,         m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,         m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace engine
