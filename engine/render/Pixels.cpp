/*
 * Works on raw picture bytes in place, four to a pixel, for blank pictures, premultiplying and the
 * opacity test.
 */
#include "engine/render/Pixels.h"

#include <utility>

namespace engine {

Pixels Pixels::blank(int width, int height, bool premultiplied) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4), premultiplied};
}

void Pixels::premultiply() {
    if (std::exchange(premultiplied, true)) return;
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, not 100.
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

bool Pixels::isOpaque() const {
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    // Without bytes nothing is known, so not opaque.
    return !bytes.empty();
}

}  // namespace engine
