// Intersects, unites and rounds rectangles, tests polygons, and builds and applies transforms.
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The right and bottom edges don't belong to the rectangle, so a point on the border between two
// neighbours lies in just one of them.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Rectangles that are apart would give a negative size here, and ones that only touch a size
    // of zero. Both become the same empty Rect.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, not even its corner, so a union can be gathered from a
    // default Rect without drawing in the point (0, 0).
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    if (empty()) return {};
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Polygon cornersOf(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
}

Rect boundsOf(const Polygon& polygon) {
    if (polygon.empty()) return {};
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return between(left.x, top.y, right.x, bottom.y);
}

// Counts the edges that a ray to the right of the point crosses; an odd count means inside. In a
// square from 0 to 10, the ray from (5, 5) crosses only the edge at x = 10.
bool polygonContains(const Polygon& polygon, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        // Counts an end that lies exactly on the row as above it, so a corner shared by two edges
        // isn't counted twice as the outline passes through. A level edge never crosses, which
        // keeps the division below from dividing by zero.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

// With y pointing down this turns clockwise: 90 degrees takes (1, 0) to (0, 1).
Matrix Matrix::rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::skewing(double degreesX, double degreesY) {
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0};
}

// Divides by the size of `from`, which must not be zero in either direction.
Matrix Matrix::fitting(const Rect& from, const Rect& to) {
    return translation(to.x, to.y) * scaling(to.width / from.width, to.height / from.height) *
           translation(-from.x, -from.y);
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset goes through the whole outer transform, while the other four terms are a
    // plain product of the linear parts.
    const Point origin = apply(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Polygon Matrix::apply(const Polygon& polygon) const {
    Polygon mapped = polygon;
    for (Point& point : mapped) point = apply(point);
    return mapped;
}

// Maps the centre and adds up how far each side reaches along each axis. A unit square turned by
// 45 degrees gets a width of 0.707 + 0.707, about 1.414.
Rect Matrix::apply(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point centre = apply(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// The determinant is the factor by which areas grow, so a picture squeezed flat in one direction
// fails here too.
bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-9;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

}  // namespace platform
