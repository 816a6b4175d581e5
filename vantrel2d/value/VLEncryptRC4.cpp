#include "vantrel2d/value/VLEncryptRC4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

#include "vantrel2d/value/VLData.h"

namespace vantrel2d {
namespace {

using State = std::array<uint8_t, 256>;

State scheduleKey(const std::string& key) {
    State state;
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + static_cast<uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }
    return state;
}

}  // namespace

void VLEncryptRC4::encrypt(VLData* data, const std::string& key) {
    if (!data || key.empty()) return;
    State state = scheduleKey(key);
    uint8_t i = 0;
    uint8_t j = 0;
    for (unsigned char& byte : std::span(data->bytes(), data->size())) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
}

}  // namespace vantrel2d
