#pragma once

#include <array>
#include <concepts>
#include <string>

#include "vantrel2d/value/VLCoding.h"

namespace vantrel2d {

/// A version number a.b.c.d, compared part by part.
class VLVersion final : public VLCoding {
public:
    /// What a version is compared with: a version, a dotted text, or a pointer, where null stands for 0.0.0.0.
    struct Operand {
        Operand(const VLVersion& version) : codes(version.codes) {}
        Operand(const std::string& text) : Operand(VLVersion(text)) {}
        Operand(const char* text) : Operand(std::string(text ? text : "")) {}
        template <std::convertible_to<const VLVersion*> Pointer>
        Operand(const Pointer& pointer) {
            if (const VLVersion* version = pointer) codes = version->codes;
        }
        std::array<int, 4> codes{};
    };

    VLVersion() = default;
    explicit VLVersion(const std::string& text) { setVersion(text); }
    VLVersion(int code1, int code2, int code3, int code4) : codes{code1, code2, code3, code4} {}

    /// Reads a dotted text. Codes for which it has no piece keep their value.
    void setVersion(const std::string& text);
    VLVersion& operator=(const std::string& text);
    VLVersion& operator=(const VLVersion* other);

    int getVersionCode1() const { return codes[0]; }
    int getVersionCode2() const { return codes[1]; }
    int getVersionCode3() const { return codes[2]; }
    int getVersionCode4() const { return codes[3]; }
    void setVersionCode1(int code) { codes[0] = code; }
    void setVersionCode2(int code) { codes[1] = code; }
    void setVersionCode3(int code) { codes[2] = code; }
    void setVersionCode4(int code) { codes[3] = code; }

    bool isEqual(const Operand& other) const { return codes == other.codes; }
    bool isHigherThan(const Operand& other) const { return codes > other.codes; }
    bool isSmallerThan(const Operand& other) const { return codes < other.codes; }
    bool operator==(const VLVersion& other) const { return isEqual(other); }
    bool operator==(const Operand& other) const { return isEqual(other); }
    bool operator>(const Operand& other) const { return isHigherThan(other); }
    bool operator<(const Operand& other) const { return isSmallerThan(other); }
    bool operator>=(const Operand& other) const { return !isSmallerThan(other); }
    bool operator<=(const Operand& other) const { return !isHigherThan(other); }

    void encodeWithCoder(VLCoder* coder) override;
    void initWithCoder(VLCoder* coder) override;

private:
    std::array<int, 4> codes{};
};

}  // namespace vantrel2d
