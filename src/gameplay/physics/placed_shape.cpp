#include "gameplay/physics/placed_shape.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

namespace {

using Kind = CollisionShape::Kind;

constexpr float Tiny = 1.0e-6f;
// A separated capsule is left this much clear, so the next pass finds nothing to push.
constexpr float Skin = 1.0e-4f;

// The parameter 0..1 of the point of segment la-lb nearest to a box about the origin.
float nearestOnSegmentToBox(glm::vec3 la, glm::vec3 lb, glm::vec3 half) {
    const glm::vec3 d = lb - la;
    // A segment along one of the box's axes (a standing capsule beside a box turned only
    // about the vertical, the usual case) has its nearest point in closed form.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        if (std::abs(d[u]) > Tiny || std::abs(d[v]) > Tiny) continue;
        if (std::abs(d[axis]) < Tiny) return 0.0f;
        const float lo = std::min(la[axis], lb[axis]), hi = std::max(la[axis], lb[axis]);
        float target = 0.0f;
        if (hi < -half[axis])
            target = hi;
        else if (lo > half[axis])
            target = lo;
        else
            target = 0.5f * (std::max(lo, -half[axis]) + std::min(hi, half[axis]));
        return std::clamp((target - la[axis]) / d[axis], 0.0f, 1.0f);
    }
    // Otherwise: the squared distance from the box along the segment is convex in the
    // segment's parameter, so a golden-section search finds its nearest point.
    auto gap = [&](float t) {
        const glm::vec3 s = la + d * t;
        const glm::vec3 off = s - glm::clamp(s, -half, half);
        return glm::dot(off, off);
    };
    constexpr float Ratio = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - Ratio * (hi - lo), x2 = lo + Ratio * (hi - lo);
    float f1 = gap(x1), f2 = gap(x2);
    for (int i = 0; i < 18; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - Ratio * (hi - lo);
            f1 = gap(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + Ratio * (hi - lo);
            f2 = gap(x2);
        }
    }
    float t = 0.5f * (lo + hi);
    if (gap(0.0f) <= gap(t)) t = 0.0f;
    if (gap(1.0f) < gap(t)) t = 1.0f;
    return t;
}

// The point of segment a-b closest to p, as its parameter 0..1.
float closestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < Tiny) return 0.0f;
    return std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points of two segments (p1-q1, p2-q2); writes them to c1 and c2.
void closestBetweenSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                            glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a < Tiny && e < Tiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a < Tiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e < Tiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > Tiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// A sphere of radius r at p pushed out of a sphere of radius solidRadius at c.
std::optional<glm::vec3> separateSpheres(glm::vec3 p, float r, glm::vec3 c, float solidRadius) {
    const glm::vec3 away = p - c;
    const float d = glm::length(away);
    const float depth = r + solidRadius - d;
    if (depth <= 0.0f) return std::nullopt;
    const glm::vec3 dir = d > Tiny ? away / d : glm::vec3(0.0f, 1.0f, 0.0f);
    return dir * (depth + Skin);
}

std::optional<float> raySphere(glm::vec3 origin, glm::vec3 dir, glm::vec3 center, float r) {
    const glm::vec3 oc = origin - center;
    const float b = glm::dot(oc, dir);
    const float c = glm::dot(oc, oc) - r * r;
    if (c <= 0.0f) return 0.0f;
    const float h = b * b - c;
    if (b > 0.0f || h < 0.0f) return std::nullopt;
    return -b - std::sqrt(h);
}

// The ray's entry into a box centred on the origin (in the box's own frame), no farther
// than maxDistance, with the normal of the face it enters by (zero from inside).
std::optional<float> rayBox(glm::vec3 o, glm::vec3 d, glm::vec3 halfExtents, float maxDistance,
                            glm::vec3& localNormal) {
    float tNear = 0.0f, tFar = maxDistance;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < Tiny) {
            if (o[i] < -halfExtents[i] || o[i] > halfExtents[i]) return std::nullopt;
            continue;
        }
        float t1 = (-halfExtents[i] - o[i]) / d[i];
        float t2 = (halfExtents[i] - o[i]) / d[i];
        float entrySign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            entrySign = 1.0f;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = entrySign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (axis >= 0) localNormal[axis] = sign;
    return tNear;
}

// The ray's entry into the side of an upright capsule centred on the origin, between its
// end caps.
std::optional<float> rayCapsuleSide(glm::vec3 o, glm::vec3 d, float halfSegment, float radius) {
    const glm::vec3 a(0.0f, -halfSegment, 0.0f), b(0.0f, halfSegment, 0.0f);
    const glm::vec3 ba = b - a, oa = o - a;
    const float baba = glm::dot(ba, ba), bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
    if (qa <= Tiny) return std::nullopt;
    const float h = qb * qb - qa * qc;
    if (h < 0.0f) return std::nullopt;
    const float t = (-qb - std::sqrt(h)) / qa;
    const float y = baoa + t * bard;
    if (y > 0.0f && y < baba && t >= 0.0f) return t;
    return std::nullopt;
}

// The ray's entry into an upright capsule centred on the origin: its side, else the nearer
// of its end caps, with the normal there.
std::optional<float> rayCapsule(glm::vec3 o, glm::vec3 d, float halfSegment, float radius,
                                glm::vec3& localNormal) {
    const glm::vec3 a(0.0f, -halfSegment, 0.0f), b(0.0f, halfSegment, 0.0f);
    std::optional<float> hit = rayCapsuleSide(o, d, halfSegment, radius);
    if (!hit) {
        const auto lower = raySphere(o, d, a, radius);
        const auto upper = raySphere(o, d, b, radius);
        if (lower && upper)
            hit = std::min(*lower, *upper);
        else
            hit = lower ? lower : upper;
    }
    if (hit) {
        const glm::vec3 p = o + d * *hit;
        localNormal = p - (a + (b - a) * closestOnSegment(a, b, p));
    }
    return hit;
}

}  // namespace

PlacedShape PlacedShape::of(const CollisionShape& shape, glm::vec3 scale) {
    PlacedShape placed;
    placed.kind = shape.kind;
    const glm::vec3 s = glm::abs(scale);
    switch (shape.kind) {
        case Kind::Box:
            placed.halfExtents = shape.halfExtents * s;
            break;
        case Kind::Sphere:
            placed.radius = shape.radius * std::max({s.x, s.y, s.z});
            break;
        case Kind::Capsule:
            placed.radius = shape.radius * std::max(s.x, s.z);
            placed.halfSegment = std::max(0.0f, 0.5f * shape.height * s.y - placed.radius);
            break;
    }
    return placed;
}

void PlacedShape::place(glm::vec3 objectPosition, glm::quat objectRotation,
                        glm::vec3 centerOffset) {
    position = objectPosition + objectRotation * centerOffset;
    rotation = objectRotation;
}

float PlacedShape::boundingRadius() const {
    switch (kind) {
        case Kind::Box:
            return glm::length(halfExtents);
        case Kind::Sphere:
            return radius;
        case Kind::Capsule:
            return radius + halfSegment;
    }
    return 0.0f;
}

std::optional<float> PlacedShape::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                          glm::vec3& normal) const {
    // As with the level in Bullet's own ray tests: a ray from inside a solid leaves it
    // unseen (an eye pressed into a wall still sees the room behind it).
    if (distanceTo(origin) <= 0.0f) return std::nullopt;
    const glm::quat inverse = glm::conjugate(rotation);
    const glm::vec3 o = inverse * (origin - position);
    const glm::vec3 d = inverse * direction;
    std::optional<float> hit;
    glm::vec3 localNormal(0.0f);
    switch (kind) {
        case Kind::Box:
            hit = rayBox(o, d, halfExtents, maxDistance, localNormal);
            break;
        case Kind::Sphere:
            hit = raySphere(o, d, glm::vec3(0.0f), radius);
            if (hit) localNormal = o + d * *hit;
            break;
        case Kind::Capsule:
            hit = rayCapsule(o, d, halfSegment, radius, localNormal);
            break;
    }
    if (!hit || *hit > maxDistance) return std::nullopt;
    if (*hit <= 0.0f || glm::dot(localNormal, localNormal) < Tiny) {
        normal = -direction;
        return 0.0f;
    }
    normal = rotation * glm::normalize(localNormal);
    return hit;
}

float PlacedShape::distanceTo(glm::vec3 point) const {
    const glm::vec3 p = glm::conjugate(rotation) * (point - position);
    switch (kind) {
        case Kind::Box:
            return glm::length(p - glm::clamp(p, -halfExtents, halfExtents));
        case Kind::Sphere:
            return std::max(0.0f, glm::length(p) - radius);
        case Kind::Capsule: {
            const glm::vec3 a(0.0f, -halfSegment, 0.0f), b(0.0f, halfSegment, 0.0f);
            const glm::vec3 q = a + (b - a) * closestOnSegment(a, b, p);
            return std::max(0.0f, glm::length(p - q) - radius);
        }
    }
    return 0.0f;
}

std::optional<glm::vec3> PlacedShape::pushOut(glm::vec3 a, glm::vec3 b, float r) const {
    switch (kind) {
        case Kind::Sphere: {
            const glm::vec3 q = a + (b - a) * closestOnSegment(a, b, position);
            return separateSpheres(q, r, position, radius);
        }
        case Kind::Capsule: {
            const glm::vec3 axis = rotation * glm::vec3(0.0f, halfSegment, 0.0f);
            glm::vec3 onMover, onSolid;
            closestBetweenSegments(a, b, position - axis, position + axis, onMover, onSolid);
            return separateSpheres(onMover, r, onSolid, radius);
        }
        case Kind::Box:
            break;
    }
    const glm::quat inverse = glm::conjugate(rotation);
    const glm::vec3 la = inverse * (a - position), lb = inverse * (b - position);
    const glm::vec3 extent = halfExtents + glm::vec3(r);
    if (glm::any(glm::greaterThan(glm::min(la, lb), extent)) ||
        glm::any(glm::lessThan(glm::max(la, lb), -extent)))
        return std::nullopt;
    const float t = nearestOnSegmentToBox(la, lb, halfExtents);
    const glm::vec3 s = la + (lb - la) * t;
    const glm::vec3 q = glm::clamp(s, -halfExtents, halfExtents);
    const glm::vec3 away = s - q;
    const float d = glm::length(away);
    if (d > Tiny) {
        if (d >= r) return std::nullopt;
        return rotation * (away / d * (r - d + Skin));
    }
    // The capsule's core is inside the box: leave through the nearest face.
    int axis = 0;
    float best = 1.0e30f, sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float up = halfExtents[i] - s[i], down = s[i] + halfExtents[i];
        if (up < best) {
            best = up;
            axis = i;
            sign = 1.0f;
        }
        if (down < best) {
            best = down;
            axis = i;
            sign = -1.0f;
        }
    }
    glm::vec3 dir(0.0f);
    dir[axis] = sign;
    return rotation * (dir * (best + r + Skin));
}

}  // namespace mg
