// Whether two draw lists are the same vertex for vertex and item for item, with the
// first difference as the failure message.
#pragma once
#include "render/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace buzz::testing {

// Compares two draw lists and reports the first difference found. SameDrawList goes through the
// vertices first, using SameVertex to compare their bytes, and then through the items field by
// field. It returns a gtest result, so a failed check prints the place and the values.
inline bool SameVertex(const Vertex& a, const Vertex& b) {
    // Padding bytes have no dependable value and would make equal vertices differ under memcmp.
    static_assert(sizeof(Vertex) == 8 * sizeof(float), "a vertex is eight floats, no padding");
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

inline ::testing::AssertionResult SameDrawList(const DrawList& a, const DrawList& b) {
    // Sizes are compared first, so an index into one list fits the other.
    if (a.vertices.size() != b.vertices.size())
        return ::testing::AssertionFailure()
               << a.vertices.size() << " vertices against " << b.vertices.size();
    for (size_t i = 0; i < a.vertices.size(); ++i)
        if (!SameVertex(a.vertices[i], b.vertices[i]))
            return ::testing::AssertionFailure()
                   << "vertex " << i << " at (" << a.vertices[i].position.x << ", "
                   << a.vertices[i].position.y << ") against (" << b.vertices[i].position.x << ", "
                   << b.vertices[i].position.y << ")";
    if (a.items.size() != b.items.size())
        return ::testing::AssertionFailure() << a.items.size() << " items against " << b.items.size();
    for (size_t i = 0; i < a.items.size(); ++i) {
        // Items are compared by value, not by bytes: here 0 equals -0, which in a vertex would
        // count as a difference.
        const DrawItem &x = a.items[i], &y = b.items[i];
        if (x.kind != y.kind || x.source != y.source || x.rect.min != y.rect.min ||
            x.rect.max != y.rect.max || x.color != y.color || x.fill != y.fill || x.text != y.text)
            return ::testing::AssertionFailure()
                   << "item " << i << " (" << x.text << " against " << y.text << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace buzz::testing
