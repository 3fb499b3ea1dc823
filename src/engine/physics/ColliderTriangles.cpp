/*
 * Builds a collider's surface in world space. Append asks the collider for its shape, makes scaled
 * triangles around the shape's own centre in a local list, then rotates and moves them into place.
 * Box and Ball both wind their triangles outwards, and later steps have to keep that.
 */
#include "engine/physics/ColliderTriangles.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr int segments = 12; // around a ball's axis
constexpr int rings = 6;     // from pole to pole

// Adds two triangles for each of the six faces, 36 corners in all.
void Box(const Vector3& half, std::vector<Vector3>& out) {
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {1.f, -1.f}) {
            Vector3 normal(0.f);
            normal[axis] = sign;
            Vector3 across(0.f);
            across[(axis + 1) % 3] = 1.f;
            const Vector3 c = normal * half[axis];
            // `u` and `v` reach from the face's centre to its edges. For the +x face they run
            // along y and z, and y cross z is +x again.
            const Vector3 u = across * half[(axis + 1) % 3];
            // cross(u, v) is the outward normal.
            const Vector3 v = glm::cross(normal, across) * half[(axis + 2) % 3];
            out.insert(out.end(), {c - u - v, c + u - v, c + u + v, c - u - v, c + u + v, c - u + v});
        }
}

// A ball of `radius` whose halves are pulled `stretch` metres apart along y (a capsule's ends),
// with the cylinder between them.
void Ball(float radius, float stretch, std::vector<Vector3>& out) {
    // Corners lie on the true surface, so the polyhedron sits slightly inside it. `lift` moves a
    // whole half up or down.
    auto at = [&](int ring, int segment, float lift) {
        const float polar = Mathf::PI * static_cast<float>(ring) / rings;
        const float around = 2.f * Mathf::PI * static_cast<float>(segment) / segments;
        return Vector3(std::sin(polar) * std::cos(around) * radius, std::cos(polar) * radius + lift,
                       std::sin(polar) * std::sin(around) * radius);
    };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        // Takes the upper edge a, b and the lower edge c, d, and splits the quad along a to d.
        for (auto [p, q, r] : {std::array{a, b, d}, std::array{a, d, c}}) {
            const Vector3 middle = (p + q + r) / 3.f;
            // The nearest point on the line between the two end centres; a triangle facing towards
            // it is turned round.
            const Vector3 axisPoint(0.f, std::clamp(middle.y, -stretch, stretch), 0.f);
            if (glm::dot(glm::cross(q - p, r - p), middle - axisPoint) < 0.f) std::swap(q, r);
            // At the poles two corners of a quad meet and one triangle has no area, so it is
            // dropped. The threshold grows with the radius squared, so small balls keep their
            // faces. A plain ball ends up with 120 triangles.
            if (glm::length(glm::cross(q - p, r - p)) > 1e-6f * radius * radius) out.insert(out.end(), {p, q, r});
        }
    };
    for (int ring = 0; ring < rings; ++ring) {
        // Rings 0 to 2 go up by `stretch` and 3 to 5 down by it, which leaves a gap of twice
        // `stretch` at the equator for the side quads below to close.
        const float lift = ring < rings / 2 ? stretch : -stretch;
        for (int segment = 0; segment < segments; ++segment) {
            quad(at(ring, segment, lift), at(ring, segment + 1, lift), at(ring + 1, segment, lift),
                 at(ring + 1, segment + 1, lift));
            if (ring == rings / 2 && stretch > 0.f)
                quad(at(ring, segment, stretch), at(ring, segment + 1, stretch), at(ring, segment, -stretch),
                     at(ring, segment + 1, -stretch));
        }
    }
}

// Turns a capsule standing along y onto `direction`.
Vector3 OntoAxis(const Vector3& p, int direction) {
    if (direction == 0) return {p.y, p.x, p.z};
    if (direction == 2) return {p.x, p.z, p.y};
    return p;
}

} // namespace

void ColliderTriangles::Append(const Collider& collider, std::vector<Vector3>& triangles) {
    const ColliderShape shape = collider.Shape();
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector3 size = glm::abs(scale);
    const Quaternion rotation = transform.rotation();
    // The center takes the signed scale, so a mirrored object moves it to the other side, while
    // box, ball and capsule dimensions use the scale's magnitude.
    const Vector3 origin = transform.position() + rotation * (shape.center * scale);
    std::vector<Vector3> local;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        Box(glm::abs(shape.size) * size * 0.5f, local);
        break;
    case ColliderShape::Kind::Sphere:
        Ball(shape.radius * std::max({size.x, size.y, size.z}), 0.f, local);
        break;
    case ColliderShape::Kind::Capsule: {
        const ColliderShape::ScaledCapsule capsule = shape.Scaled(scale);
        const int axis = capsule.axis;
        // Radius 0.5 and height 2 give 0.5, putting the tips at 1 and -1. A capsule shorter than
        // two radii becomes a ball, as in BulletShape::Capsule.
        Ball(capsule.radius, std::max(0.f, capsule.height * 0.5f - capsule.radius), local);
        for (Vector3& p : local) p = OntoAxis(p, axis);
        // Swapping two axes mirrors the triangles: turn them back outwards.
        if (axis != 1)
            for (std::size_t i = 0; i + 2 < local.size(); i += 3) std::swap(local[i + 1], local[i + 2]);
        break;
    }
    case ColliderShape::Kind::Mesh:
        if (shape.triangles)
            for (std::size_t i = 0; i + 2 < shape.triangles->size(); i += 3)
                for (std::size_t k = 0; k < 3; ++k) local.push_back((*shape.triangles)[i + k] * scale);
        break;
    }
    // Adds to what `triangles` already holds, so one list can gather many colliders.
    for (const Vector3& p : local) triangles.push_back(origin + rotation * p);
}

} // namespace Engine
