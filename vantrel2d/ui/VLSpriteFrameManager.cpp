#include "vantrel2d/ui/VLSpriteFrameManager.h"

#include "engine/core/Singleton.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace vantrel2d {
namespace {

void removeFromCaches(const VLSpriteFrameManager::VLSpriteFrameRes& sheet) {
    spriteFrames().removeSheet(sheet.getPlistFile());
    textures().remove(sheet.getTextureFile());
}

}  // namespace

std::string VLSpriteFrameManager::VLSpriteFrameRes::getFormatSuffix(VLTextureFormat format) {
    switch (format) {
        case VLTextureFormat::PvrZ: return "pvr.z";
        case VLTextureFormat::Png: return "png";
        case VLTextureFormat::Webp: return "webp";
    }
    return {};
}

VLSpriteFrameManager* VLSpriteFrameManager::sharedInstance() { return &singleton<VLSpriteFrameManager>(); }

void VLSpriteFrameManager::unload(const std::string& name) {
    // Loaders unload as they die, which at shutdown may be after the manager has gone.
    if (auto* manager = existingSingleton<VLSpriteFrameManager>()) manager->unloadRes(name);
}

void VLSpriteFrameManager::loadRes(const std::string& name, VLTextureFormat format) {
    if (name.empty()) return;
    const auto [entry, isNew] = sheets.try_emplace(name, name, format);
    if (isNew) spriteFrames().addSheet(entry->second.getPlistFile());
    entry->second.retainRes();
}

void VLSpriteFrameManager::unloadRes(const std::string& name) {
    const auto entry = sheets.find(name);
    if (entry == sheets.end()) return;
    entry->second.releaseRes();
    if (entry->second.getResReference() > 0) return;
    removeFromCaches(entry->second);
    sheets.erase(entry);
}

void VLSpriteFrameManager::reloadAllRes() {
    for (const auto& [name, sheet] : sheets) {
        removeFromCaches(sheet);
        spriteFrames().addSheet(sheet.getPlistFile());
    }
}

}  // namespace vantrel2d
