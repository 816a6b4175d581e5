/*
 * Encodes a stereo sound as Ogg Vorbis or MP3 through libsndfile and returns the file's bytes. The
 * library writes to a file in a temporary folder, which is read back once it is closed. Ogg bytes
 * then have their stream number replaced and their page checksums redone, so that equal input does
 * not differ by a random number.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <sndfile.h>

#include "engine/io/TemporaryFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/sound/Synthesis.h"

namespace bake {
namespace {

constexpr std::size_t kBlockFrames = 4096;

// The file is closed as this returns, which also flushes the encoder's last data; read it only
// afterwards. Both sides must be equally long, as the left one's size governs the loops.
void writeSound(const Stereo& sound, const std::string& path, int format) {
    SF_INFO info{.samplerate = kSampleRate, .channels = 2, .format = format};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(std::string("cannot encode: ") + sf_strerror(nullptr));
    double compression = 0.35;
    // Has to come before the first samples are written. The scale runs from 0, the best quality,
    // to 1, the smallest file.
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    std::vector<float> block;
    for (std::size_t start = 0; start < sound[0].size(); start += kBlockFrames) {
        block.clear();
        for (std::size_t i = start; i < std::min(start + kBlockFrames, sound[0].size()); ++i) {
            // The library wants the sides interleaved: left 0, right 0, left 1, right 1. Its count
            // is in single floats, so a full block is 8192.
            block.insert(block.end(), {sound[0][i], sound[1][i]});
        }
        if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw std::runtime_error(std::string("cannot encode: ") + sf_strerror(file.get()));
        }
    }
}

// Ogg's own CRC-32: highest bit first, starting from 0 and with no final inversion, so the common
// zlib variant would not match.
std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    return sum;
}

/// The encoder numbers its stream at random; the same source must give the same bytes.
void fixStreamNumber(std::string& ogg) {
    constexpr std::size_t kStreamNumber = 14, kChecksum = 22, kSegmentCount = 26, kHeader = 27;
    const auto byteAt = [&](std::size_t offset) { return static_cast<unsigned char>(ogg.at(offset)); };
    const auto put = [&](std::size_t offset, std::uint32_t value) { std::memcpy(&ogg[offset], &value, sizeof value); };
    for (std::size_t page = 0, size = 0; page < ogg.size(); page += size) {
        // A page is its header, a table of segment lengths and the segments. Two segments of 255
        // and 10 bytes give 27 + 2 + 255 + 10 = 294, where the next page begins. Reading the count
        // first also makes a cut-off header throw before anything is overwritten.
        const std::size_t segments = byteAt(page + kSegmentCount);
        size = kHeader + segments;
        for (std::size_t i = 0; i < segments; ++i) size += byteAt(page + kHeader + i);
        put(page + kStreamNumber, 1);
        // The checksum covers its own field as zeros, and the new stream number, so it comes last.
        put(page + kChecksum, 0);
        put(page + kChecksum, oggChecksum(std::string_view(ogg).substr(page, size)));
    }
}

}  // namespace

std::string encodeSound(const Stereo& sound, const std::string& path) {
    const bool isOgg = path.ends_with(".ogg");
    if (!isOgg && !path.ends_with(".mp3")) throw std::runtime_error("a sound is an .ogg or an .mp3 file");

    const engine::TemporaryFolder folder;
    const std::string file = folder.path() + "sound";
    // The format is passed explicitly because the temporary file's name has no ending to tell it.
    writeSound(sound, file, isOgg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    std::string bytes = readFile(file);
    if (isOgg) fixStreamNumber(bytes);
    return bytes;
}

}  // namespace bake
