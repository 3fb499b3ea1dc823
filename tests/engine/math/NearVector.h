/*
 * Gives the vector and rotation tests a check for EXPECT_TRUE that reports both vectors on
 * failure.
 */
#pragma once

#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

// Vectors compared within a small distance, printed when they differ.
inline testing::AssertionResult NearVector(const Engine::Vector3& actual, const Engine::Vector3& expected,
                                           float tolerance = 1e-4f) {
    // A NaN component makes this comparison false, so it is reported as a failure.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}
