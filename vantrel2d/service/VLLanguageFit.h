/*
 * Chooses layout values and texts by game language. The setters of the typed classes all end in
 * `set`, which keeps a value only if its language is the current one or English, and their getters
 * all end in `get`, which prefers the former. The current language is asked for in `set` and not
 * in `get`, so an object filled before a language switch goes on answering for the old language
 * until it is set again.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "vantrel2d/service/VLLanguageManager.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {

/// A value stated for several languages. It answers with the one for the language that was current when it was stated,
/// or else with the English one.
template <class T>
class VLLanguageFit : public engine::Ref {
public:
    // The two tests are independent: with English as the current language, one call fills both
    // slots. A value for any other language is dropped, so a later switch cannot bring it back.
    void set(const T& value, VLLanguageType language) {
        if (language == VLLanguageManager::currentGameLanguage()) current = value;
        if (language == VLLanguageType::English) english = value;
    }
    // The reference points into this object and must not outlive it.
    const T& get() const { return current ? *current : english; }

private:
    // Empty until the current language gets a value, so a stated zero counts: with the game in
    // German, a German 0 beats an English 90.
    std::optional<T> current;
    // Stays at T's default when no English value is stated: zero for a float, null for a RefPtr.
    T english{};
};

/// The same in one expression: `byLanguage(90.f, {{VLLanguageType::Russian, 70}, {VLLanguageType::German, 75}})`.
template <class T>
T byLanguage(T english, std::initializer_list<std::pair<VLLanguageType, T>> others) {
    // With the game in German, the call above keeps 90 as English, drops 70 and takes 75 as
    // current, so it returns 75; in French it returns 90. The result goes out by value, since
    // `fit` ends with the call.
    VLLanguageFit<T> fit;
    fit.set(english, VLLanguageType::English);
    for (const auto& [language, value] : others) fit.set(value, language);
    return fit.get();
}

/// A number per language.
class VLLanguageFitNumber final : public VLLanguageFit<VLNumber> {
public:
    VLLanguageFitNumber() = default;
    template <PlainNumber T>
    VLLanguageFitNumber(T value, VLLanguageType language) {
        setNumber(value, language);
    }

    template <PlainNumber T>
    void setNumber(T value, VLLanguageType language) {
        set(VLNumber(value), language);
    }
    int intValue() const { return get().intValue(); }
    float floatValue() const { return get().floatValue(); }
    double doubleValue() const { return get().doubleValue(); }
    bool boolValue() const { return get().boolValue(); }
};

/// A text per language.
class VLLanguageFitString final : public VLLanguageFit<engine::RefPtr<VLString>> {
public:
    VLLanguageFitString() = default;
    VLLanguageFitString(const std::string& text, VLLanguageType language) { setString(text, language); }

    // The pointer from getString is sure to hold only until another text takes its slot or this
    // object dies.
    void setString(const std::string& text, VLLanguageType language) {
        set(engine::makeOwned<VLString>(text), language);
    }
    /// Null when neither the current language nor English has a text.
    VLString* getString() const { return get(); }
};

/// A point per language.
class VLLanguageFitVec2 final : public VLLanguageFit<engine::Vec2> {
public:
    VLLanguageFitVec2() = default;
    VLLanguageFitVec2(engine::Vec2 point, VLLanguageType language) { set(point, language); }
    VLLanguageFitVec2(float x, float y, VLLanguageType language) { set({x, y}, language); }

    void setVec2(engine::Vec2 point, VLLanguageType language) { set(point, language); }
    void setVec2(float x, float y, VLLanguageType language) { set({x, y}, language); }
    // Fills the same slots as setVec2, so for one language the later of the two calls wins.
    void setPoint(engine::Vec2 point, VLLanguageType language) { set(point, language); }
    void setPoint(float x, float y, VLLanguageType language) { set({x, y}, language); }
    const engine::Vec2& getVec2() const { return get(); }
    const engine::Vec2& getPoint() const { return get(); }
};

/// A size per language.
class VLLanguageFitSize final : public VLLanguageFit<engine::Size> {
public:
    VLLanguageFitSize() = default;
    VLLanguageFitSize(engine::Size size, VLLanguageType language) { set(size, language); }

    void setSize(engine::Size size, VLLanguageType language) { set(size, language); }
    const engine::Size& getSize() const { return get(); }
};

/// A rectangle per language.
class VLLanguageFitRect final : public VLLanguageFit<engine::Rect> {
public:
    VLLanguageFitRect() = default;
    VLLanguageFitRect(const engine::Rect& rect, VLLanguageType language) { set(rect, language); }

    // A rectangle is chosen whole: one for the current language replaces the English origin and
    // size together.
    void setRect(const engine::Rect& rect, VLLanguageType language) { set(rect, language); }
    const engine::Rect& getRect() const { return get(); }
};

}  // namespace vantrel2d
