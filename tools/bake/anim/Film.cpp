/*
 * Paints clips as strips of still frames. exhibitClips matches the patterns against the animations
 * it finds, addStrips assembles a match and picks its clips and skins, and paintStrip makes one
 * strip. That takes two passes: all poses are sampled first, to find the bounds they share, and
 * then painted at one scale. The prints in between point into the assembly's regions, so the
 * assembly has to live until the strip is done.
 */
#include "tools/bake/anim/Film.h"

#include <algorithm>
#include <memory>

#include <cairo.h>

#include "engine/anim/Pose.h"
#include "engine/io/Files.h"
#include "tools/bake/anim/Animations.h"
#include "tools/bake/jobs/Report.h"
#include "tools/bake/jobs/Runner.h"
#include "tools/bake/picture/Studio.h"

namespace bake {
namespace {

using engine::Affine;
using engine::Rect;

constexpr std::uint32_t kBoardColor = 0xFF4A3585;
constexpr std::uint32_t kPanelColor = 0xFFFFE6C4;
constexpr Rect kCell(-85, -85, 170, 170);
constexpr int kGap = 2;
constexpr int kSheetMargins = 48;
constexpr float kTallestFrame = 420;

// Stays an aggregate, so that {options, width} fills the base first and then the width.
struct FilmRequest : FilmOptions {
    int width = 0;
};

/// A picture where a pose puts it.
struct Print {
    const Image* image = nullptr;
    Affine placement;  ///< From the unit square.
    engine::Tint tint{};
    bool additive = false;
};

// Null when the skin has nothing for this slot and picture, which lets printsAt fall back to the
// first skin.
const engine::Attachment* findAttachment(const engine::Skin& skin, int slot, int picture) {
    const auto found = std::ranges::find_if(
        skin.attachments, [&](const engine::Attachment& it) { return it.slot == slot && it.picture == picture; });
    return found == skin.attachments.end() ? nullptr : &*found;
}

std::vector<Print> printsAt(const Assembly& assembly, const engine::Skin& skin, const engine::Clip& clip, float time) {
    const engine::AnimationDocument& document = assembly.document;
    engine::Pose pose;
    std::vector<Affine> spaces;
    pose.sample(document, &clip, time);
    pose.placeBones(document, spaces);
    std::vector<Print> prints;
    // The order of the slots becomes the order of painting, so later ones cover earlier ones.
    for (int slot = 0; slot < std::ssize(document.slots); ++slot) {
        const engine::Pose::SlotState& state = pose.slots[slot];
        if (!state.isShown()) continue;
        const engine::Attachment* it = findAttachment(skin, slot, state.picture);
        if (!it) it = findAttachment(document.skins[0], slot, state.picture);
        // A region's name is its index in `regions`, written as a number.
        prints.push_back({&assembly.regions[std::stoul(it->region)],
                          spaces[document.slots[slot].bone] * engine::squareOf(*it), state.tint,
                          document.slots[slot].additive});
    }
    return prints;
}

Image tinted(Image image, const engine::Tint& tint) {
    // The pixels are premultiplied, so the tint's alpha scales all four channels: 0xFF808080 under
    // {1, 0.5, 1, 0.5} becomes 0x7F402040. Factors must lie within 0 to 1, or a channel would
    // spill into its neighbour.
    for (std::uint32_t& pixel : image.pixels) {
        const auto channel = [&](int shift, float factor) {
            return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xFF) * factor * tint[3]) << shift;
        };
        pixel = channel(24, 1) | channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]);
    }
    return image;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The surface borrows the pixels, so the image must outlive it and not reallocate them.
Surface surfaceOf(Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
            cairo_surface_destroy};
}

void paint(cairo_surface_t* target, const Print& print, const Affine& view) {
    Image image = tinted(*print.image, print.tint);
    // Takes image pixels, counted down from the top, to the unit square, counted up: (0, 0) goes
    // to (0, 1) and (width, height) to (1, 0).
    const Affine m = view * print.placement * Affine{1.f / image.width, 0, 0, -1.f / image.height, 0, 1};
    // A print squashed to nothing has no inverse matrix, which would put the cairo context into an
    // error state.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-5f) return;
    // Declared after the image and before the context, so that the context is destroyed first and
    // the borrowed pixels last.
    const Surface source = surfaceOf(image);
    const Context context(cairo_create(target), cairo_destroy);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context.get(), &matrix);
    cairo_set_operator(context.get(), print.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(context.get(), source.get(), 0, 0);
    cairo_paint(context.get());
}

Image paintFrame(const std::vector<Print>& prints, const Rect& bounds, float scale, std::uint32_t background) {
    // Very wide bounds at a tiny scale could round the height down to 0.
    Image frame(static_cast<int>(bounds.size.width * scale), std::max(1, static_cast<int>(bounds.size.height * scale)),
                background);
    // Moves the bounds to the corner of the frame and turns y over. With kCell as bounds and a
    // scale of 0.5, the origin lands on (42.5, 42.5).
    const Affine view{scale, 0, 0, -scale, -bounds.minX() * scale, bounds.maxY() * scale};
    const Rect cell = view.apply(kCell);
    // Written straight into the pixels, so it comes before cairo starts to draw on them. The
    // colour is black at an alpha of 32 in 255.
    composite(frame, Image(static_cast<int>(cell.size.width), static_cast<int>(cell.size.height), 0x20000000),
              static_cast<int>(cell.minX()), static_cast<int>(cell.minY()));
    const Surface surface = surfaceOf(frame);
    for (const Print& print : prints) paint(surface.get(), print, view);
    // Cairo may hold drawing back until the flush, and from here on the pixels are read directly.
    cairo_surface_flush(surface.get());
    return frame;
}

Image paintStrip(const Assembly& assembly, const engine::Skin& skin, const engine::Clip& clip,
                 const FilmRequest& request) {
    // A clip without length has only one pose to show.
    const int count = clip.duration > 0 ? request.frames : 1;
    std::vector<std::vector<Print>> poses;
    Rect bounds = kCell;
    for (int i = 0; i < count; ++i) {
        // A loop's last moment would only repeat its first.
        const int steps = std::max(1, clip.loops ? count : count - 1);
        poses.push_back(
            printsAt(assembly, skin, clip, clip.duration * static_cast<float>(i) / static_cast<float>(steps)));
        for (const Print& print : poses.back()) {
            // Nearly transparent prints may be cut off, so that they do not shrink the whole
            // strip.
            if (print.tint[3] > 0.15f) bounds = bounds.united(print.placement.apply(Rect(0, 0, 1, 1)));
        }
    }
    // For a width of 1248 and 10 frames this is 1200 / 10 - 2 = 118. A clip that stays within the
    // cell is then drawn at 118 / 170, about 0.69. `frames` must not be 0.
    const int room = std::max(8, (request.width - kSheetMargins) / request.frames - kGap);
    const float scale =
        std::min({1.f, static_cast<float>(room) / bounds.size.width, kTallestFrame / bounds.size.height});
    Image strip;
    for (int i = 0; i < count; ++i) {
        const Image frame = paintFrame(poses[i], bounds, scale, request.light ? kPanelColor : kBoardColor);
        // Shared bounds and scale give all frames one size, so the first can size the strip.
        if (i == 0) strip = Image((frame.width + kGap) * count, frame.height);
        composite(strip, frame, i * (frame.width + kGap), 0);
    }
    return strip;
}

void addStrips(const AnimationSource& source, const std::string& clips, const FilmRequest& request,
               const Studio& studio, std::vector<Exhibit>& strips) {
    const Assembly assembly = assemble(source.read(studio), studio, source.density());
    const std::vector<engine::Skin>& skins = assembly.document.skins;
    for (const engine::Clip& clip : assembly.document.clips) {
        if (!matches(clip.name, clips)) continue;
        for (const engine::Skin& skin : skins) {
            const bool isDefault = &skin == &skins.front();
            const bool picksSkins = !request.skins.empty() && skins.size() > 1;
            // With a skin pattern and more than one skin, the matches among the later skins get
            // strips; otherwise only the first skin does.
            if (picksSkins ? isDefault || !matches(skin.name, request.skins) : !isDefault) continue;
            const std::string caption = engine::files::nameOf(source.prefix) + ':' + clip.name + "  " +
                                        formatNumber(clip.duration) + (clip.loops ? " s loop  " : " s  ");
            strips.push_back({isDefault ? caption : caption + skin.name, paintStrip(assembly, skin, clip, request)});
        }
    }
}

}  // namespace

std::vector<Exhibit> exhibitClips(const Studio& studio, const std::vector<std::string>& patterns,
                                  const FilmOptions& options, int width, Report& report) {
    const FilmRequest request{options, width};
    const std::vector<AnimationSource> animations = findAnimations(studio.sources(), report);
    std::vector<Exhibit> strips;
    for (const std::string& subject : patterns) {
        // "a:b" splits into "a" and "b". Without a colon this is the full length, which leaves the
        // clip pattern empty.
        const std::size_t colon = std::min(subject.find(':'), subject.size());
        const std::string clips = subject.substr(std::min(colon + 1, subject.size()));
        for (const AnimationSource& source : animations) {
            if (!matches(source.prefix, subject.substr(0, colon))) continue;
            // Attempted one animation at a time; strips finished before a fault stay in the list.
            report.attempt(source.statement->origin, [&] { addStrips(source, clips, request, studio, strips); });
        }
    }
    return strips;
}

}  // namespace bake
