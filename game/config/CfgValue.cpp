/*
 * Reads and builds configuration trees of dictionaries and arrays. A CfgValue is a borrowed view
 * of one node that checks the node's type at each request, so lookups can be chained without tests
 * in between, and a node of the wrong type gives an empty view or list. CfgWriter works the other
 * way: it fills a new dictionary through calls that return the writer itself, so that they can be
 * chained.
 */
#include "game/config/CfgValue.h"

#include <cctype>
#include <charconv>

#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLDictionary.h"
#include "vantrel2d/value/VLGeometry.h"
#include "vantrel2d/value/VLNumber.h"
#include "vantrel2d/value/VLString.h"

namespace game {

CfgValue::CfgValue(VLDictionary* dictionary) : value(dictionary) {}
CfgValue::CfgValue(VLArray* array) : value(array) {}

CfgValue CfgValue::of(Ref* object) {
    CfgValue view;
    view.value = object;
    return view;
}

// On anything but a dictionary this gives an empty view, which can be indexed again: in["a"]["b"]
// is harmless when "a" is a number.
CfgValue CfgValue::operator[](const std::string& key) const {
    const VLDictionary* members = dictionary();
    return of(members ? members->objectForKey(key) : nullptr);
}

int CfgValue::integer(int fallback) const { return node::read(value, fallback); }
float CfgValue::real() const { return node::read(value, 0.f); }
bool CfgValue::flag(bool fallback) const { return node::read(value, fallback); }
std::string CfgValue::text() const { return node::read(value, std::string()); }

// Expects text such as "12.00,30.50", the form that RoomPoint writes; any other type of node gives
// a default Vec2.
Vec2 CfgValue::point() const { return isText() ? VLVec2(text()).getVec2() : Vec2(); }

// Goes by the type of the node, not its content: the text "5" is not a number.
bool CfgValue::isNumber() const { return dynamic_cast<VLNumber*>(value) != nullptr; }
bool CfgValue::isText() const { return dynamic_cast<VLString*>(value) != nullptr; }
VLDictionary* CfgValue::dictionary() const { return dynamic_cast<VLDictionary*>(value); }
VLArray* CfgValue::array() const { return dynamic_cast<VLArray*>(value); }

std::vector<std::pair<std::string, CfgValue>> CfgValue::entries() const {
    std::vector<std::pair<std::string, CfgValue>> found;
    if (const VLDictionary* members = dictionary()) {
        for (const auto& [key, member] : *members) found.emplace_back(key, of(member));
    }
    return found;
}

std::vector<CfgValue> CfgValue::items() const {
    std::vector<CfgValue> found;
    if (const VLArray* elements = array()) {
        for (const auto& element : *elements) found.push_back(of(element));
    }
    return found;
}

// Members that are not dictionaries are left out, and the keys are dropped, so a record has to
// carry its own ID.
std::vector<VLDictionary*> CfgValue::entryRecords() const {
    std::vector<VLDictionary*> found;
    for (const auto& [key, member] : entries()) {
        if (VLDictionary* record = member.dictionary()) found.push_back(record);
    }
    return found;
}

std::vector<VLDictionary*> CfgValue::itemRecords() const {
    std::vector<VLDictionary*> found;
    for (const CfgValue item : items()) {
        if (VLDictionary* record = item.dictionary()) found.push_back(record);
    }
    return found;
}

// Whatever follows the number is ignored: " 12px" gives 12. Empty text, text without a leading
// number and a number too large for an int give nothing.
std::optional<int> leadingNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // std::from_chars accepts a minus sign but neither a plus sign nor leading spaces, so both are
    // removed by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

CfgWriter::CfgWriter() : dictionary(make<VLDictionary>()) {}

CfgWriter& CfgWriter::integer(const std::string& name, int value) {
    dictionary->setValue(name, value);
    return *this;
}

CfgWriter& CfgWriter::flag(const std::string& name, bool value) {
    dictionary->setValue(name, value);
    return *this;
}

CfgWriter& CfgWriter::text(const std::string& name, const std::string& value) {
    dictionary->setValue(name, value);
    return *this;
}

CfgWriter& CfgWriter::record(const std::string& name, VLDictionary* value) {
    // The object comes before the key here, the reverse of setValue.
    dictionary->setObjectForKey(value, name);
    return *this;
}

CfgWriter& CfgWriter::records(const std::string& name, const std::vector<VLDictionary*>& values) {
    dictionary->setObjectForKey(make<VLArray>(VLArray::Elements(values.begin(), values.end())), name);
    return *this;
}

CfgWriter& CfgWriter::texts(const std::string& name, const std::vector<std::string>& values) {
    dictionary->setObjectForKey(VLArray::createWithValues(values), name);
    return *this;
}

CfgWriter& CfgWriter::numbers(const std::string& name, const std::vector<int>& values) {
    dictionary->setObjectForKey(VLArray::createWithValues(values), name);
    return *this;
}

VLDictionary* CfgWriter::doneOrNullIfEmpty() const { return dictionary->empty() ? nullptr : dictionary; }

}  // namespace game
