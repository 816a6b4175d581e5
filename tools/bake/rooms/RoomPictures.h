#pragma once

#include "tools/bake/rooms/Room.h"

namespace bake {

/// A furnishing's pixels, cut to their ink and to the canvas, and their middle on the canvas.
struct Cutout {
    Image image;
    double x = 0, y = 0;
};

/// Makes the pictures of one room, all from the same rendering of its furnishings.
class RoomPainter {
public:
    RoomPainter(const Studio& studio, const Room& room) : studio(studio), room(room) {}

    const Cutout& cutout(const Furnishing& furnishing);
    /// The whole canvas in one style.
    Image view(int style);
    /// A part of such a view, given in canvas units, as a picture so many pixels wide.
    static Image photograph(const Image& view, const Bounds& part, int width);
    /// The icon of an item for the choice.
    Image avatar(const Place& slot, int style);
    /// A view's `part`, showing through the art part NAME-window and under NAME-frame, all of the given size.
    Image framed(const Image& view, const Bounds& part, const std::string& name, double width, double height) const;

    /// All that the frames' parts draw, for a job's key.
    std::string framesKey() const;

private:
    Drawing drawPart(const std::string& name, double width, double height) const;

    const Studio& studio;
    const Room& room;
    std::map<const Furnishing*, Cutout> cutouts;
};

}  // namespace bake
