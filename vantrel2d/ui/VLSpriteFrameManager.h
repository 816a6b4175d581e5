#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// The kind of picture file that goes with a sheet's plist.
enum class VLTextureFormat { PvrZ = 0, Png = 1, Webp = 2 };

/// Keeps each sprite sheet in the engine's caches for as long as someone has it loaded. Sheets are named without a
/// suffix. Owners go through a `VLSpriteFrameLoader`.
class VLSpriteFrameManager : public Ref {
public:
    /// One loaded sheet and the number of its outstanding loads.
    class VLSpriteFrameRes {
    public:
        VLSpriteFrameRes(std::string sheet, VLTextureFormat kind) : name(std::move(sheet)), format(kind) {}

        /// Empty for an unknown format.
        static std::string getFormatSuffix(VLTextureFormat format);
        std::string getPlistFile() const { return name + ".plist"; }
        std::string getTextureFile() const { return name + "." + getFormatSuffix(format); }

        void retainRes() { ++loads; }
        void releaseRes() { --loads; }
        int getResReference() const { return loads; }

    private:
        std::string name;
        VLTextureFormat format;
        int loads = 0;
    };

    static VLSpriteFrameManager* sharedInstance();
    static void load(const std::string& name, VLTextureFormat format) { sharedInstance()->loadRes(name, format); }
    static void unload(const std::string& name);
    static void reloadAll() { sharedInstance()->reloadAllRes(); }

    /// A sheet keeps the format of its first load.
    void loadRes(const std::string& name, VLTextureFormat format);
    void unloadRes(const std::string& name);
    /// Reads every loaded sheet and its texture again.
    void reloadAllRes();

private:
    std::map<std::string, VLSpriteFrameRes> sheets;
};

}  // namespace vantrel2d
