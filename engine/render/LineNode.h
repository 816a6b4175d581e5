#pragma once

#include <vector>

#include "engine/render/PaintedNode.h"

namespace engine {

/// Straight lines of any thickness with smooth sides, in the node's own space.
class LineNode : public PaintedNode {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
    };

    /// Widths are in points.
    explicit LineNode(float thickness = 1) : lineWidth(thickness) {}
    void setLineWidth(float thickness) { lineWidth = thickness; }
    float getLineWidth() const { return lineWidth; }

    void addLine(Vec2 from, Vec2 to, Color lineColor = kWhite) { lines.push_back({from, to, lineColor}); }
    void clear() { lines.clear(); }
    const std::vector<Line>& getLines() const { return lines; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::vector<Line> lines;
    float lineWidth;
};

}  // namespace engine
