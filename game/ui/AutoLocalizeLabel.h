#pragma once

#include <functional>
#include <string>

#include "game/ui/LabelExt.h"
#include "game/ui/LanguageFitNumber.h"
#include "game/ui/TextEffect.h"

namespace game {

/// Posted when the player has picked another language.
inline constexpr const char* kNotificationChangeLanguage = "NotificationChangeLanguage";
inline constexpr const char* kUIGameTextFile = "Text/UIGameText/UIGameText.plist";

/// The interface text of a key, in the current language.
std::string uiText(const std::string& key);

/// The label of a text key: it takes the text, the font and the size of the language whenever it comes on stage and
/// whenever the language changes. Labels.h has the short ways to make one.
class AutoLocalizeLabel : public LabelExt {
public:
    /// Applied at once, and again after every change of language.
    using Styling = std::function<void(AutoLocalizeLabel*)>;

    static AutoLocalizeLabel* createWithLocalizationTTF(const std::string& key, const LanguageFitNumber& size,
                                                        TextEffect effect);
    static AutoLocalizeLabel* createWithLocalizationTTF(const std::string& key, const LanguageFitNumber& size,
                                                        Styling styling);
    /// These show a text as it is, in the language's font, and keep it when the language changes.
    static AutoLocalizeLabel* createWithStringTTF(const std::string& text, const LanguageFitNumber& size,
                                                  TextEffect effect);
    static AutoLocalizeLabel* createWithStringTTF(const std::string& text, const LanguageFitNumber& size,
                                                  Styling styling);

    /// Takes the outline and the shadow away and styles the label anew.
    void setLabelEffects(Styling value);
    /// Shows the text of another key from now on.
    void setKey(const std::string& value);
    void refreshUIWhenLanguageChanged();

    void onEnter() override;
    void onExit() override;

private:
    static AutoLocalizeLabel* create(const std::string& text, const LanguageFitNumber& size, Styling styling);
    static Styling stylingOf(TextEffect effect);

    bool localized = false;
    std::string key;
    LanguageFitNumber fitNumber;
    Styling styling;
};

}  // namespace game
