#pragma once

#include <functional>
#include <string>

#include "game/ui/LanguageFitNumber.h"
#include "game/ui/ScaleMenuItem.h"

namespace game {

class LabelExt;

/// A button made of one frame and a caption in the style of green buttons. It is grey while disabled.
class SimpleTextButton : public ScaleMenuItem {
public:
    static SimpleTextButton* createWithLocalizationTTF(const std::string& frame, const std::string& key,
                                                       const LanguageFitNumber& size, MenuCallback onActivate,
                                                       bool idle = false);
    static SimpleTextButton* createWithStringTTF(const std::string& frame, const std::string& text,
                                                 const LanguageFitNumber& size, MenuCallback onActivate,
                                                 bool idle = false);

    bool init(const std::string& frame, const std::function<LabelExt*()>& makeCaption, MenuCallback onActivate,
              bool idle);
};

}  // namespace game
