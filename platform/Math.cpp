// The affine transform's products and inverse.
#include "platform/Math.h"

namespace engine {
namespace {

// Builds 3x4 transforms from position, angles and scale, multiplies them, applies them to points
// and directions, and undoes their x/y part. Points are column vectors on the right, and the
// missing bottom row is taken as 0 0 0 1.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Rotation matrix R = Ry * Rx * Rz: z is applied first, then x, then y.
void EulerToMatrix(Vec3 e, float r[3][3]) {
  float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  r[0][0] = cy * cz + sy * sx * sz;
  r[0][1] = -cy * sz + sy * sx * cz;
  r[0][2] = sy * cx;
  r[1][0] = cx * sz;
  r[1][1] = cx * cz;
  r[1][2] = -sx;
  r[2][0] = -sy * cz + cy * sx * sz;
  r[2][1] = sy * sz + cy * sx * cz;
  r[2][2] = cy * cx;
}

}  // namespace

Affine3 Affine3::FromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  float r[3][3];
  EulerToMatrix(eulerDegrees, r);
  Affine3 a;
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int i = 0; i < 3; ++i) {
    // Each column is multiplied by one scale factor, so scaling happens along the object's own
    // axes, before the rotation.
    for (int j = 0; j < 3; ++j)
      a.m[i][j] = r[i][j] * s[j];
  }
  a.m[0][3] = position.x;
  a.m[1][3] = position.y;
  a.m[2][3] = position.z;
  return a;
}

// The product applies `o` first and this transform second, so a parent stands on the left of its
// child.
Affine3 Affine3::operator*(const Affine3& o) const {
  Affine3 out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      // Only the translation column picks up this transform's own translation, through the implied
      // 1 at the bottom of that column.
      if (j == 3) v += m[i][3];
      out.m[i][j] = v;
    }
  }
  return out;
}

Vec3 Affine3::Apply(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Affine3::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

bool Affine3::InvertXY(Vec2 point, Vec2* local) const {
  float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
  float det = a * d - b * c;
  // A scale of 0 in x or y ends here, before the division, and leaves *local untouched.
  if (std::fabs(det) < 1e-12f) return false;
  float px = point.x - m[0][3], py = point.y - m[1][3];
  // With scale 2 and translation (3, 0), the point (7, 4) gives px = 4, py = 4 and det = 4, hence
  // local (2, 2).
  local->x = (d * px - b * py) / det;
  local->y = (-c * px + a * py) / det;
  return true;
}

}  // namespace engine
