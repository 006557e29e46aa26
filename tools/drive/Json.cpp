/*
 * Builds JSON text from the inside out: string and number make the simple values, and array and
 * object join finished texts with commas and add the brackets. A field's name is quoted and
 * escaped here but its value is inserted as it stands, so callers must pass text through string
 * first.
 */
#include "drive/Json.h"

#include "engine/Services.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace json {
namespace {

std::string joined(const auto& items, auto toText) {
    std::string text;
    // A comma is added once there is text before it, so a first item with empty text would lose
    // its comma. No JSON value is empty.
    for (const auto& item : items)
        text += (text.empty() ? "" : ",") + toText(item);
    return text;
}

/// The length of the well-formed character of several bytes that starts the text, or 0.
std::size_t wideCharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits of the first byte give the length: 0xe2 is 11100010, so 3. ASCII gives
    // 0 and is turned away by the next test, before text[1] is read.
    const std::size_t length = std::countl_one(lead);
    if (lead < 0xc2 || lead > 0xf4 || text.size() < length ||
        !std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return (byte & 0xc0) == 0x80; }))
        return 0;
    // These bounds rule out overlong forms, surrogates and what lies beyond Unicode.
    const int lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const int highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    const auto second = static_cast<unsigned char>(text[1]);
    return second >= lowest && second <= highest ? length : 0;
}

} // namespace

std::string string(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t wide = wideCharacterLength(text);
        if (wide > 0)
            quoted += text.substr(0, wide);
        else if (byte == '"' || byte == '\\')
            quoted += {'\\', text[0]};
        else if (byte == '\n')
            quoted += "\\n";
        else if (byte < 0x20 || byte >= 0x80)
            quoted += engine::format("\\u%04x", byte < 0x20 ? byte : 0xfffd);
        else
            quoted += text[0];
        text.remove_prefix(std::max<std::size_t>(wide, 1));
    }
    return quoted + '"';
}

std::string number(float value) {
    return std::isfinite(value) ? engine::format("%.7g", value) : "null";
}

std::string numbers(std::initializer_list<float> values) {
    return '[' + joined(values, number) + ']';
}

std::string array(std::span<const std::string> values) {
    return '[' + joined(values, std::identity{}) + ']';
}

std::string object(std::initializer_list<Field> fields) {
    return '{' + joined(fields, [](const Field& field) { return string(field.name) + ':' + field.value; }) + '}';
}

} // namespace json
