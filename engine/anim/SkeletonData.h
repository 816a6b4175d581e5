#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDocument.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Paint.h"

namespace engine {

class Atlas;

/// A document bound to its atlas: all that the animations of one file share. It never changes, and lives as long as
/// any of them does.
class SkeletonData : public Ref {
public:
    /// An attachment, ready to draw.
    struct Picture {
        Texture* texture = nullptr;
        TexCoords region;
        Affine placement;  ///< From the unit square to the space of its bone.
    };

    /// Read a ".json" or ".skel" skeleton; `scale` is the size of one of its units in points. Null for a null atlas
    /// and for a bad file, which is reported as a missing asset.
    static SkeletonData* readJson(const std::string& file, Atlas* atlas, float scale = 1);
    static SkeletonData* readBinary(const std::string& file, Atlas* atlas, float scale = 1);
    /// Reads an ".armature.json", which brings its own atlas and scale.
    static SkeletonData* readArmature(const std::string& file);
    /// The same for a document that was read from that file already.
    static SkeletonData* makeArmature(const std::string& file, AnimationDocument document);

    /// Fails when the document wants a region that the atlas lacks.
    bool init(std::string sourceFile, AnimationDocument contents, Atlas* pictures, float pointsPerUnit);

    const std::string& getFile() const { return file; }
    const AnimationDocument& getDocument() const { return document; }
    Atlas* getAtlas() const { return atlas; }
    float getScale() const { return scale; }

    /// What a slot shows for a picture in a skin (kNoIndex for none), else in the default skin; null for nothing.
    const Picture* findPicture(int skin, int slot, int picture) const;

private:
    struct Entry {
        int skin = 0;
        int name = 0;
        Picture picture;
    };

    std::string file;
    AnimationDocument document;
    RefPtr<Atlas> atlas;
    float scale = 1;
    int defaultSkin = kNoIndex;
    std::vector<std::vector<Entry>> entriesBySlot;
};

/// How long one clip takes to melt into another, for each pair; several animations may share one table.
class MixTable : public Ref {
public:
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// 0 for a pair that was never set.
    float getMix(std::string_view from, std::string_view to) const;

private:
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> mixes;
};

}  // namespace engine
