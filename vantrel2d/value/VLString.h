#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace vantrel2d {

/// A boxed text, and the toolbox for parsing, splitting and changing the case of plain texts. Everything works on
/// bytes.
class VLString final : public engine::Ref {
public:
    VLString() = default;
    explicit VLString(std::string text) : text(std::move(text)) {}

    static VLString* createWithString(const VLString& other);
    /// Formats as printf does; the result is cut at 102399 bytes.
    [[gnu::format(printf, 1, 2)]] static VLString* createWithFormat(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] bool initWithFormatAndValist(const char* format, va_list arguments);

    const std::string& getString() const { return text; }
    const char* getCString() const { return text.c_str(); }
    size_t length() const { return text.size(); }
    bool empty() const { return text.empty(); }

    /// The number that the text begins with, after any white space; 0 when there is none.
    static int intValue(const std::string& text);
    static unsigned uintValue(const std::string& text);
    static int64_t int64Value(const std::string& text);
    static float floatValue(const std::string& text);
    static double doubleValue(const std::string& text);
    /// False for the empty text, "0" and "false" in any case; true for everything else.
    static bool boolValue(const std::string& text);

    int intValue() const { return intValue(text); }
    unsigned uintValue() const { return uintValue(text); }
    int64_t int64Value() const { return int64Value(text); }
    float floatValue() const { return floatValue(text); }
    double doubleValue() const { return doubleValue(text); }
    bool boolValue() const { return boolValue(text); }

    /// Only the ASCII letters change.
    static std::string lowercaseString(const std::string& text);
    static std::string uppercaseString(const std::string& text);
    std::string lowercaseString() const { return lowercaseString(text); }
    std::string uppercaseString() const { return uppercaseString(text); }
    VLString* lowercaseVLString() const;
    VLString* uppercaseVLString() const;

    /// The pieces between separators. An empty text or an empty separator gives no pieces at all.
    static std::vector<std::string> componentsSeparatedByStringV(const std::string& text, const std::string& separator,
                                                                 bool skipEmpty);
    std::vector<std::string> componentsSeparatedByStringV(const std::string& separator, bool skipEmpty) const {
        return componentsSeparatedByStringV(text, separator, skipEmpty);
    }

    bool containsString(const std::string& part) const { return text.find(part) != std::string::npos; }
    bool containsString(const char* part) const { return part && text.find(part) != std::string::npos; }
    bool containsString(const VLString* part) const { return part && containsString(part->text); }

    /// Texts are compared up to their first zero byte; a null pointer equals nothing.
    bool isEqual(const char* other) const;
    bool isEqual(const std::string& other) const { return isEqual(other.c_str()); }
    bool isEqual(const VLString& other) const { return isEqual(other.text); }
    bool isEqual(const VLString* other) const { return other && isEqual(*other); }
    bool operator==(const char* other) const { return isEqual(other); }
    bool operator==(const std::string& other) const { return isEqual(other); }
    bool operator==(const VLString& other) const { return isEqual(other); }
    bool operator==(const VLString* other) const { return isEqual(other); }

private:
    std::string text;
};

}  // namespace vantrel2d
