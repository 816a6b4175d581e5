/*
 * Answers questions about language and screen afresh on each call, so nothing here needs updating
 * when the language changes.
 */
#include "game/ui/Layout.h"

#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

Lang currentLanguage() { return VLLanguageManager::currentGameLanguage(); }

bool isChinese() { return currentLanguage() == Lang::SimpleChinese || currentLanguage() == Lang::TraditionalChinese; }

bool isRightToLeft() { return currentLanguage() == Lang::Arabic; }

// Both the threshold and the rise are in layout units, converted to points.
float riseIntoCutOut() { return VLResolutionManager::getSafeTopEdge() > px(160) ? px(40) : 0; }

float backgroundScale() {
    return VLResolutionManager::sharedInstance()->getDefinition() == VLDefinitionType::D1080P ? 1.5f : 1;
}

void stretchTo(Node* node, Size size) {
    // An empty node is left alone, as its size is the divisor.
    if (!node->getContentSize().isEmpty())
        node->setScale(size.width / node->getWidth(), size.height / node->getHeight());
}

}  // namespace game
