// Points, rectangles, polygons and affine transforms.
#pragma once

#include <vector>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double area() const { return width * height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

using Polygon = std::vector<Point>;

Polygon cornersOf(const Rect& rect);
Rect boundsOf(const Polygon& polygon);
bool polygonContains(const Polygon& polygon, Point point);

// Maps (x, y) to (a x + c y + e, b x + d y + f). In `outer * inner`, inner applies first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skewing(double degreesX, double degreesY);
    // Stretches `from` over `to`.
    static Matrix fitting(const Rect& from, const Rect& to);

    Matrix operator*(const Matrix& inner) const;
    Point apply(Point point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    Polygon apply(const Polygon& polygon) const;
    // The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool invertible() const;
    // The identity for a matrix that is not invertible.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
