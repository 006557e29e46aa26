#pragma once

#include <span>
#include <string>
#include <string_view>

/// Writes JSON. Each function returns the text of a value, and takes the texts of the values inside it.
namespace json {

struct Field {
    std::string_view name;
    std::string value;
};

/// Bytes that are not UTF-8 become the replacement character.
std::string string(std::string_view text);
/// Null for what is not finite.
std::string number(float value);
std::string numbers(std::initializer_list<float> values);
std::string array(std::span<const std::string> values);
std::string object(std::initializer_list<Field> fields);

} // namespace json
