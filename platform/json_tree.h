// A compact read-only JSON tree for movie files, built straight from nlohmann-json's event
// parser. Objects keep their members in a list, which is quicker to build and to search than a
// map for the few keys a movie file's objects have.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace abc {

class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Type type() const { return type_; }
    bool is_object() const { return type_ == Type::Object; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_string() const { return type_ == Type::String; }
    bool is_boolean() const { return type_ == Type::Boolean; }
    bool is_number() const { return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Float; }
    bool is_number_integer() const { return type_ == Type::Integer || type_ == Type::Unsigned; }

    double number() const;
    long long integer() const;  // saturates where an unsigned value is too large
    bool boolean() const { return boolean_; }
    const std::string& string() const { return text_; }

    // Arrays.
    const std::vector<JsonValue>& items() const { return items_; }
    std::size_t size() const { return is_object() ? members_.size() : items_.size(); }
    const JsonValue& operator[](std::size_t i) const { return items_[i]; }
    // Objects: the member's value, or nullptr.
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    const JsonValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

private:
    friend class JsonTreeBuilder;
    Type type_ = Type::Null;
    bool boolean_ = false;
    long long integer_ = 0;
    unsigned long long unsigned_ = 0;
    double float_ = 0;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

// Parses a JSON document; a syntax error, or nesting deeper than max_depth, gives false with
// the reason.
bool parse_json_tree(const std::string& source, JsonValue& out, std::string& error, int max_depth = 64);

}  // namespace abc
