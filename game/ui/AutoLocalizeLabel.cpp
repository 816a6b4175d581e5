/*
 * Makes labels that remember their key, size and styling, so that they can be rebuilt in another
 * language. All the factories end in create, and those that take a key then mark the label as
 * localized. A refresh leaves unmarked labels alone and rebuilds the others from the remembered
 * values. Labels listen for the change of language only between onEnter and onExit.
 */
#include "game/ui/AutoLocalizeLabel.h"

#include "game/ui/Events.h"
#include "vantrel2d/service/VLLocalizedString.h"

namespace game {

std::string uiText(const std::string& key) { return localizedText(key, kUIGameTextFile); }

AutoLocalizeLabel* AutoLocalizeLabel::createWithLocalizationTTF(const std::string& key, const LanguageFitNumber& size,
                                                                TextEffect effect) {
    return createWithLocalizationTTF(key, size, stylingOf(effect));
}

AutoLocalizeLabel* AutoLocalizeLabel::createWithLocalizationTTF(const std::string& key, const LanguageFitNumber& size,
                                                                Styling styling) {
    AutoLocalizeLabel* label = create(uiText(key), size, std::move(styling));
    label->key = key;
    label->localized = true;
    return label;
}

AutoLocalizeLabel* AutoLocalizeLabel::createWithStringTTF(const std::string& text, const LanguageFitNumber& size,
                                                          TextEffect effect) {
    return create(text, size, stylingOf(effect));
}

AutoLocalizeLabel* AutoLocalizeLabel::createWithStringTTF(const std::string& text, const LanguageFitNumber& size,
                                                          Styling styling) {
    return create(text, size, std::move(styling));
}

AutoLocalizeLabel* AutoLocalizeLabel::create(const std::string& text, const LanguageFitNumber& size, Styling styling) {
    auto* label = make<AutoLocalizeLabel>();
    label->initWithLocalizationTTF(text, size.floatValue());
    // Must be set before the styling runs, because the function from stylingOf reads the size from
    // the label.
    label->fitNumber = size;
    label->setLabelEffects(std::move(styling));
    return label;
}

AutoLocalizeLabel::Styling AutoLocalizeLabel::stylingOf(TextEffect effect) {
    // The size is looked up at each call rather than captured, so a restyling after a change of
    // language uses the value of that moment.
    return [effect](AutoLocalizeLabel* label) { applyTextEffect(label, effect, label->fitNumber.floatValue()); };
}

void AutoLocalizeLabel::setLabelEffects(Styling value) {
    styling = std::move(value);
    clearEffects();
    if (styling) styling(this);
}

void AutoLocalizeLabel::setKey(const std::string& value) {
    key = value;
    // A label made from plain text becomes a localized one here and follows the language from then
    // on.
    localized = true;
    refreshUIWhenLanguageChanged();
}

void AutoLocalizeLabel::refreshUIWhenLanguageChanged() {
    if (!localized) return;
    // Effects go before the font is reloaded and come back once the new text is in. The refit
    // comes last, when font, text and styling are all final.
    clearEffects();
    reloadWithLocalizationTTF(fitNumber.floatValue());
    setString(uiText(key));
    if (styling) styling(this);
    refit();
}

void AutoLocalizeLabel::onEnter() {
    // Catches up with a change that was posted while the label was off stage and not listening.
    refreshUIWhenLanguageChanged();
    listen(this, kNotificationChangeLanguage, [this] { refreshUIWhenLanguageChanged(); });
}

void AutoLocalizeLabel::onExit() { stopListening(this); }

}  // namespace game
