#pragma once
// A place from the drawing rules' table as the toolkit's rectangle.
#include <QRect>

#include "drawing/data_path_geometry.h"

inline QRect BoundsRect(const zk::display::Bounds& b) { return {b.left, b.top, b.width, b.height}; }
