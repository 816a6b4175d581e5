/*
 * Turns a clip whose motions and cues overlap into tracks of straight-line keys. Sampler's
 * constructor works out what every piece does at each frame: rest values, then motions, then cues,
 * then what parents pass down, and last where each piece can be seen. Only then can keys() thin
 * the frames out, since frames in which a piece cannot be seen do not count. The walks over the
 * pieces rely on a parent standing before its children in the rig. setupTint and isShownAtSetup
 * give the resting state, and a track is written only for what departs from it.
 */
#include "tools/bake/anim/ClipSampler.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Channel = Motion::Channel;
using Property = engine::Track::Property;
using Series = std::vector<Motion::Value>;

constexpr double kFramesPerSecond = 60;
/// The files turn the short way between keys, so no key may be half a turn from the next.
constexpr double kWidestTurn = 170;
// At or below this alpha a piece counts as not painted.
constexpr double kInvisible = 0.002;

/// How far a track may stray from its samples.
double toleranceOf(Property property) {
    switch (property) {
        case Property::Translate: return 0.3;
        case Property::Rotate: return 0.25;
        case Property::Scale: return 0.003;
        default: return 0.012;
    }
}

double distance(const Motion::Value& a, const Motion::Value& b) {
    // The largest gap in a single component, so a tolerance bounds each number by itself and not
    // their sum.
    double widest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) widest = std::max(widest, std::abs(a[i] - b[i]));
    return widest;
}

Motion::Value blend(const Motion::Value& a, const Motion::Value& b, double share) {
    Motion::Value value{};
    for (std::size_t i = 0; i < a.size(); ++i) value[i] = a[i] + (b[i] - a[i]) * share;
    return value;
}

/// One piece at every frame.
struct PieceFrames {
    // One entry a frame, here and below; all are empty for a piece that belongs to another clip.
    Series move, turn, scale, color;
    std::vector<bool> shown;
    std::vector<int> look;
    /// Whether it, or anything in it, can be seen: elsewhere its keys do not matter.
    std::vector<bool> seen;

    Series& channel(Channel which) {
        return which == Channel::Move ? move : which == Channel::Turn ? turn : which == Channel::Scale ? scale : color;
    }
};

// Refers to the rig and its clip, so both must outlive it.
class Sampler {
public:
    Sampler(const Rig& rig, int clipIndex)
        : rig(rig),
          clipIndex(clipIndex),
          clip(rig.clips[clipIndex]),
          frameCount(static_cast<std::size_t>(std::ceil(clip.duration * kFramesPerSecond - 1e-6)) + 1) {
        // Absent pieces get an entry too, because parents and targets are looked up by the index
        // of the piece.
        for (const Piece& piece : rig.pieces) pieces.push_back(atRest(piece));
        for (const Motion& motion : clip.motions) apply(motion);
        std::vector<Cue> cues = clip.cues;
        // Where cues overlap, the one that starts later overwrites the other; the stable sort lets
        // the one listed last win a tie.
        std::ranges::stable_sort(cues, {}, [](const Cue& cue) { return cue.timing.start(); });
        for (const Cue& cue : cues) apply(cue);
        // Needs the finished motions and cues, and markSeen in turn needs the colours and hiding
        // that this leaves behind.
        passDown();
        markSeen();
    }

    engine::Clip keys(const std::vector<int>& slotOfPiece) {
        result = {clip.name, static_cast<float>(clip.duration), clip.loops, {}};
        for (int index = 0; index < std::ssize(pieces); ++index) {
            if (!exists(rig.pieces[index])) continue;
            PieceFrames& frames = pieces[index];
            addTrack(Property::Translate, index, frames.move, frames.seen, Motion::neutral(Channel::Move));
            addTrack(Property::Rotate, index, asFileAngles(frames.turn), frames.seen, Motion::neutral(Channel::Turn));
            addTrack(Property::Scale, index, frames.scale, frames.seen, Motion::neutral(Channel::Scale));
            if (slotOfPiece[index] == engine::kNoIndex) continue;
            const engine::Tint tint = setupTint(rig, index);
            // Colour is judged wherever the piece is shown, even while faded out. With `seen` the
            // faded frames would drop out, and a straight line could bring some alpha back there.
            // This track and the next name a slot, those above a bone.
            addTrack(Property::Color, slotOfPiece[index], frames.color, frames.shown,
                     {tint[0], tint[1], tint[2], tint[3]});
            // A piece that belongs to this clip does not count as shown at setup, so it gets a
            // picture key as soon as it appears.
            addPictureTrack(slotOfPiece[index], frames, isShownAtSetup(rig, index) ? 0 : engine::kNoIndex);
        }
        // A plain return would copy, since `result` is a member.
        return std::move(result);
    }

private:
    bool exists(const Piece& piece) const { return piece.clip == Piece::kNone || piece.clip == clipIndex; }
    // The frames are spread so that the last falls on the very end: a clip of 0.51 s has 32 of
    // them (30.6 rounded up, plus one), 0.51 / 31 s apart. A single frame has no step to divide by
    // and stands at 0.
    double timeOf(std::size_t frame) const { return frameCount > 1 ? clip.duration * frame / (frameCount - 1) : 0; }

    PieceFrames atRest(const Piece& piece) const {
        // Being empty makes passDown and markSeen skip it. A motion or cue of this clip must
        // therefore not name such a piece.
        if (!exists(piece)) return {};
        const auto steady = [this](Channel channel) { return Series(frameCount, Motion::neutral(channel)); };
        return {steady(Channel::Move),
                steady(Channel::Turn),
                steady(Channel::Scale),
                Series(frameCount, piece.color),
                std::vector(frameCount, !piece.hidden),
                std::vector(frameCount, 0),
                std::vector(frameCount, false)};
    }

    void apply(const Motion& motion) {
        const bool adds = motion.channel == Channel::Move || motion.channel == Channel::Turn;
        Series& series = pieces[motion.piece].channel(motion.channel);
        for (std::size_t frame = 0; frame < frameCount; ++frame) {
            const Motion::Value value = motion.at(timeOf(frame));
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Colour may leave the range of 0 to 1 here and is clamped only in passDown, so
                // 1.5 followed by 0.5 gives 0.75 and not 0.5.
                series[frame][i] = adds ? series[frame][i] + value[i] : series[frame][i] * value[i];
            }
        }
    }

    void apply(const Cue& cue) {
        for (std::size_t frame = 0; frame < frameCount; ++frame) {
            if (!cue.holdsAt(timeOf(frame))) continue;
            // Choosing a look does not show a hidden piece. Of the negative looks only kShow
            // shows; the rest hide.
            if (cue.look >= 0) {
                pieces[cue.piece].look[frame] = cue.look;
            } else {
                pieces[cue.piece].shown[frame] = cue.look == Cue::kShow;
            }
        }
    }

    /// In the files only placement is inherited, so colour and hiding are worked into every piece.
    void passDown() {
        // A parent comes first, so its row already holds everything from further up. An own colour
        // of 1.5 under a parent at 0.5 is clamped to 1 and ends as 0.5.
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            PieceFrames& frames = pieces[index];
            const int parent = rig.pieces[index].parent;
            for (std::size_t frame = 0; frame < frames.color.size(); ++frame) {
                for (std::size_t i = 0; i < 4; ++i) {
                    const double above = parent == Piece::kNone ? 1 : pieces[parent].color[frame][i];
                    frames.color[frame][i] = std::clamp(frames.color[frame][i], 0.0, 1.0) * above;
                }
                if (parent != Piece::kNone && !pieces[parent].shown[frame]) frames.shown[frame] = false;
            }
        }
    }

    void markSeen() {
        // Children come before their parents here, so that a mark climbs all the way up. A group
        // paints nothing itself, yet its placement matters while something in it can be seen.
        for (std::size_t index = pieces.size(); index-- > 0;) {
            PieceFrames& frames = pieces[index];
            const Piece& piece = rig.pieces[index];
            const auto isPainted = [&](std::size_t frame) {
                // At frame 0, `frame - 1` wraps round to a huge unsigned number; the bound turns
                // that, and the frame after the last, into false.
                return frame < frameCount && frames.shown[frame] && frames.color[frame][3] > kInvisible;
            };
            for (std::size_t frame = 0; frame < frames.seen.size(); ++frame) {
                // The frames to either side count too, since the player may stop between two.
                const bool isNear = isPainted(frame - 1) || isPainted(frame) || isPainted(frame + 1);
                if (!piece.looks.empty() && isNear) frames.seen[frame] = true;
                if (frames.seen[frame] && piece.parent != Piece::kNone) pieces[piece.parent].seen[frame] = true;
            }
        }
    }

    /// Counter-clockwise, and without the jump of a whole turn where a spin starts over.
    static Series asFileAngles(const Series& turns) {
        Series angles;
        for (const Motion::Value& turn : turns) {
            const double last = angles.empty() ? -turn[0] : angles.back()[0];
            // The remainder is the nearest way round, from -180 to 180. Turns of 350 and then 10
            // become -350 and -370, because the step of 340 is taken as -20.
            angles.push_back({last + std::remainder(-turn[0] - last, 360.0)});
        }
        return angles;
    }

    void addTrack(Property property, int target, const Series& series, const std::vector<bool>& matters,
                  const Motion::Value& setup) {
        const auto staysAt = [&](const Motion::Value& value) {
            for (std::size_t frame = 0; frame < frameCount; ++frame) {
                // Standing still is held to half the tolerance that a sloping line gets.
                if (matters[frame] && distance(series[frame], value) > toleranceOf(property) / 2) return false;
            }
            return true;
        };
        // What stays at the setup value needs no track, and what stays at its first value needs
        // one key. A single frame always does the latter, so chooseFrames is given at least two.
        if (staysAt(setup)) return;
        std::vector<std::size_t> frames{0};
        if (!staysAt(series[0])) chooseFrames(property, series, matters, 0, frameCount - 1, frames);

        engine::Track& track = result.tracks.emplace_back(engine::Track{property, target, {}});
        for (const std::size_t frame : frames) {
            engine::Key& key = track.keys.emplace_back(engine::Key{.time = static_cast<float>(timeOf(frame))});
            std::copy_n(series[frame].begin(), track.valueCount(), key.value.begin());
        }
    }

    /// Adds the frames after `first`, up to `last`, splitting at the one that strays most from a straight line.
    static void chooseFrames(Property property, const Series& series, const std::vector<bool>& matters,
                             std::size_t first, std::size_t last, std::vector<std::size_t>& frames) {
        // If this is still `first` after the loop, no frame strays too far.
        std::size_t split = first;
        double worst = toleranceOf(property);
        for (std::size_t frame = first + 1; frame < last; ++frame) {
            // The frames are evenly spaced, so a share of the frames is also a share of the time.
            const double share = static_cast<double>(frame - first) / static_cast<double>(last - first);
            double error = matters[frame] ? distance(series[frame], blend(series[first], series[last], share)) : 0;
            // What has faded out must be gone altogether, not nearly.
            const bool isGone = property == Property::Color && matters[frame] && series[frame][3] <= kInvisible;
            // The extra makes even a small miss force a split: an error of 0.005 becomes 0.017,
            // which is over the 0.012 allowed for colour.
            if (isGone && error > kInvisible) error += toleranceOf(property);
            if (error <= worst) continue;
            worst = error;
            split = frame;
        }
        // An even spin of 340 degrees fits a line, yet would be played the other way round;
        // halving it gives two steps of 170. Between neighbouring frames the middle is `first`
        // again, which ends the recursion.
        if (split == first && property == Property::Rotate && distance(series[first], series[last]) > kWidestTurn) {
            split = (first + last) / 2;
        }
        if (split == first) return frames.push_back(last);
        // The earlier part goes first, so that the frames are appended in order of time.
        chooseFrames(property, series, matters, first, split, frames);
        chooseFrames(property, series, matters, split, last, frames);
    }

    void addPictureTrack(int slot, const PieceFrames& frames, int setup) {
        engine::Track track{Property::Picture, slot, {}};
        // Starting from the setup picture saves a key when the clip begins with it. A change at
        // 0.5 s is keyed at 0.498, one at frame 0 stays at 0.
        int showing = setup;
        for (std::size_t frame = 0; frame < frameCount; ++frame) {
            const int picture = frames.shown[frame] ? frames.look[frame] : engine::kNoIndex;
            if (picture == showing) continue;
            showing = picture;
            // A little early, so that rounding never holds the change back by a frame.
            const double time = std::max(0.0, timeOf(frame) - 0.002);
            track.keys.push_back({.time = static_cast<float>(time), .value = {static_cast<float>(picture)}});
        }
        if (!track.keys.empty()) result.tracks.push_back(std::move(track));
    }

    const Rig& rig;
    int clipIndex;
    const RigClip& clip;
    // Computed from `clip`, so it must be declared after it.
    std::size_t frameCount;
    std::vector<PieceFrames> pieces;
    engine::Clip result;
};

}  // namespace

engine::Clip sampleClip(const Rig& rig, int clipIndex, const std::vector<int>& slotOfPiece) {
    return Sampler(rig, clipIndex).keys(slotOfPiece);
}

engine::Tint setupTint(const Rig& rig, int piece) {
    engine::Tint tint{1, 1, 1, 1};
    // Clamps and multiplies as passDown does, so a piece whose colour no motion touches matches
    // its setup and gets no colour track.
    for (; piece != Piece::kNone; piece = rig.pieces[piece].parent) {
        for (std::size_t i = 0; i < tint.size(); ++i) {
            tint[i] *= static_cast<float>(std::clamp(rig.pieces[piece].color[i], 0.0, 1.0));
        }
    }
    return tint;
}

bool isShownAtSetup(const Rig& rig, int piece) {
    for (; piece != Piece::kNone; piece = rig.pieces[piece].parent) {
        // One such ancestor is enough to hide the piece.
        if (rig.pieces[piece].hidden || rig.pieces[piece].clip != Piece::kNone) return false;
    }
    return true;
}

}  // namespace bake
