#pragma once
// The value of a database field: Null or one of the types a field can hold, with the
// conversions VB applies when such a value is used as a number or a text.
#include <cstdint>
#include <string>
#include <string_view>

namespace dao {

class Value {
public:
    enum class Kind : uint8_t { Null, Boolean, Integer, Long, Single, Double, Date, String };

    Value() noexcept = default;  // Null
    Value(bool v) noexcept : kind_(Kind::Boolean), num_(v ? -1.0 : 0.0) {}
    Value(int16_t v) noexcept : kind_(Kind::Integer), num_(v) {}
    Value(int32_t v) noexcept : kind_(Kind::Long), num_(v) {}
    Value(float v) noexcept : kind_(Kind::Single), num_(v) {}
    Value(double v) noexcept : kind_(Kind::Double), num_(v) {}
    Value(std::string v) : kind_(Kind::String), str_(std::move(v)) {}
    Value(std::string_view v) : kind_(Kind::String), str_(v) {}
    Value(const char* v) : kind_(Kind::String), str_(v) {}
    static Value Null() noexcept { return Value(); }
    static Value Date(double serial) noexcept {  // days since 30 Dec 1899, time as fraction
        Value v;
        v.kind_ = Kind::Date;
        v.num_ = serial;
        return v;
    }

    Kind kind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    bool IsNumber() const noexcept { return kind_ != Kind::Null && kind_ != Kind::String; }

    // Conversions as VB's CDbl, CSng, CInt, CLng, CBool, CStr: a Null raises 94, a text
    // is read in the user's locale (13 when it is no number), out of range raises 6.
    // A Boolean True is -1 as a number.
    double ToDouble() const;
    float ToSingle() const;
    int16_t ToInteger() const;
    int32_t ToLong() const;
    bool ToBoolean() const;
    std::string ToString() const;
    double ToDate() const;  // the serial

    // The value as the user reads it: locale text, "" for Null (Single with at most
    // 7 significant digits, Double with 15).
    std::string Text() const;

    // The stored text of a String value ("" for any other kind), without conversion.
    const std::string& StringRef() const noexcept { return str_; }

    friend bool operator==(const Value& a, const Value& b) noexcept {
        return a.kind_ == b.kind_ && a.num_ == b.num_ && a.str_ == b.str_;
    }

private:
    Kind kind_ = Kind::Null;
    double num_ = 0.0;  // every numeric kind fits a double exactly
    std::string str_;
};

}  // namespace dao
