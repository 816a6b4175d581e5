/*
 * Converts between XML property lists and Value trees. For reading, pugixml builds a document and
 * valueOf walks it, calling itself through vectorOf and mapOf one level deeper each time; one
 * invalid element below discards the whole tree. For writing, append descends the value and adds
 * matching elements. The file functions at the end join these two directions to engine::files.
 */
#include "engine/io/Plist.h"

#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::plist {
namespace {

/// Deeper than any real file, and shallow enough for the stack.
constexpr int kMaxDepth = 128;

std::optional<Value> valueOf(pugi::xml_node node, int depth);

bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

std::string textOf(pugi::xml_node node) {
    std::string text;
    // Text can be split over several children: a<![CDATA[b]]>c has three and reads as "abc".
    for (const auto piece : node.children()) text += piece.value();
    return text;
}

std::optional<Value> vectorOf(pugi::xml_node array, int depth) {
    ValueVector items;
    for (const auto child : array.children()) {
        if (!isElement(child)) continue;
        auto item = valueOf(child, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::optional<Value> mapOf(pugi::xml_node dict, int depth) {
    ValueMap members;
    // The key that waits for its value; while it is null, the next element must be a key.
    pugi::xml_node key;
    for (const auto child : dict.children()) {
        if (!isElement(child)) continue;
        if (!key) {
            if (std::string_view(child.name()) != "key") return std::nullopt;
            key = child;
            continue;
        }
        auto member = valueOf(child, depth + 1);
        if (!member) return std::nullopt;
        // The exchange empties key for the next pair. If a key occurs twice, the later value wins.
        members.insert_or_assign(textOf(std::exchange(key, {})), std::move(*member));
    }
    // A last key without a value makes the whole dict invalid.
    if (key) return std::nullopt;
    return members;
}

/// What does not fit an int keeps its value in a wider type.
Value integerOf(const Value& number) {
    // Saturation makes the comparison fail outside a type's range: 3000000000 clamps to 2147483647
    // as an int but matches as an unsigned, while -3000000000 and 1.5 match neither and stay
    // doubles.
    if (number.asInt() == number.asDouble()) return number.asInt();
    if (number.asUnsigned() == number.asDouble()) return number.asUnsigned();
    return number;
}

std::optional<Value> valueOf(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view kind = node.name();
    if (kind == "dict") return mapOf(node, depth);
    if (kind == "array") return vectorOf(node, depth);
    if (kind == "string" || kind == "data" || kind == "date") return textOf(node);
    // Text that is no number becomes 0 and does not invalidate the list, unlike an unknown
    // element.
    if (kind == "integer") return integerOf(parseNumber(textOf(node)).value_or(0));
    if (kind == "real") return parseNumber(textOf(node)).value_or(0);
    if (kind == "true" || kind == "false") return Value(kind == "true");
    return std::nullopt;
}

void append(pugi::xml_node parent, const Value& value);

void appendText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void appendMember(pugi::xml_node dict, const std::string& key, const Value& member) {
    // Checked before the key is written, because mapOf rejects a key that has no value.
    if (member.isNull()) return;
    appendText(dict, "key", key);
    append(dict, member);
}

void append(pugi::xml_node parent, const Value& value) {
    using enum Value::Type;
    switch (value.getType()) {
        // Null adds no element, so in an array the items after it move up.
        case None: break;
        case Byte:
        case Integer:
        case Unsigned: appendText(parent, "integer", value.asString()); break;
        case Float:
        case Double: appendText(parent, "real", value.asString()); break;
        case Boolean: parent.append_child(value.asBool() ? "true" : "false"); break;
        case String: appendText(parent, "string", value.asString()); break;
        case Vector: {
            const auto array = parent.append_child("array");
            for (const auto& item : value.asVector()) append(array, item);
            break;
        }
        case Map:
        case IntKeyMap: {
            const auto dict = parent.append_child("dict");
            // At most one of these loops has anything to do, since the reading that does not fit
            // the type is an empty map.
            for (const auto& [key, member] : value.asMap()) appendMember(dict, key, member);
            for (const auto& [key, member] : value.asIntKeyMap()) appendMember(dict, std::to_string(key), member);
            break;
        }
    }
}

}  // namespace

Value parse(std::string_view xml) {
    // Keeps blanks that are an element's only content, so a string of one space survives, and
    // leaves line ends as they are. An array holding only blanks then has a text child, which
    // isElement skips.
    constexpr unsigned kKeepBlanks = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kKeepBlanks, pugi::encoding_utf8)) return {};
    // Null nodes pass through these calls: without a plist element the node found has an empty
    // name, which valueOf refuses.
    return valueOf(document.child("plist").find_child(isElement), 0).value_or(Value());
}

std::string toText(const Value& root) {
    pugi::xml_document document;
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    append(list, root);

    std::ostringstream text;
    // Written by hand to state the encoding; format_no_declaration below keeps pugixml from adding
    // a second declaration.
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document.save(text, "\t", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

Value read(std::string_view name) {
    Value root = parse(files::read(name).value_or(""));
    // A file that cannot be read and one that cannot be parsed both arrive here as null, so one
    // report covers them.
    if (root.isNull()) reportMissingAsset("plist", name);
    return root;
}

bool write(const std::string& path, const Value& root) { return files::write(path, toText(root)); }

}  // namespace engine::plist
