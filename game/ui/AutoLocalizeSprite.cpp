/*
 * Shows the picture that belongs to the current language, as a child of a node that takes the
 * picture's size. The factories keep the name without a language, and each refresh resolves it
 * again. It refreshes on entering the stage and at each change of language until it leaves.
 */
#include "game/ui/AutoLocalizeSprite.h"

#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/Events.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLLocalizedFile.h"

namespace game {
namespace {

std::string localizedName(const std::string& name) {
    return VLLocalizedFile::sharedInstance()->getLocalizedFile(name, false);
}

}  // namespace

AutoLocalizeSprite* AutoLocalizeSprite::create(const std::string& file) {
    AutoLocalizeSprite* node = showing(SpriteUtil::create(localizedName(file)));
    node->fileName = file;
    return node;
}

AutoLocalizeSprite* AutoLocalizeSprite::createWithSpriteFrameName(const std::string& frame) {
    AutoLocalizeSprite* node = showing(frameSprite(localizedName(frame)));
    node->frameName = frame;
    return node;
}

// Both factories store their name only after this returns, so it must not refresh the node itself.
AutoLocalizeSprite* AutoLocalizeSprite::showing(Sprite* picture) {
    auto* node = make<AutoLocalizeSprite>();
    node->sprite = node->addChild(picture);
    node->setAnchorPoint(Anchor::Center);
    node->setCascadeOpacity(true);
    node->fitToSprite();
    return node;
}

void AutoLocalizeSprite::fitToSprite() {
    setContentSize(sprite->getContentSize());
    sprite->setPosition(getContentCenter());
}

void AutoLocalizeSprite::refreshUIWhenLanguageChanged() {
    if (!sprite) return;
    // A node has either a file or a frame name, and a filled fileName decides for the file. If the
    // frame isn't found, the picture stays as it was.
    if (!fileName.empty())
        sprite->setPicture(localizedName(fileName));
    else if (SpriteFrame* frame = spriteFrames().find(localizedName(frameName)))
        sprite->setFrame(frame);
    // The new picture may differ in size, so the node is resized and the picture centred again.
    fitToSprite();
}

void AutoLocalizeSprite::onEnter() {
    // Needed because changes posted while the node was off stage were not heard.
    refreshUIWhenLanguageChanged();
    listen(this, kNotificationChangeLanguage, [this] { refreshUIWhenLanguageChanged(); });
}

void AutoLocalizeSprite::onExit() { stopListening(this); }

}  // namespace game
