#include "platform/dao/dao_value.h"

#include "platform/vb/vb.h"

namespace dao {

namespace {
[[noreturn]] void InvalidUseOfNull() { throw vb::VbError(vb::errInvalidUseOfNull, "Invalid use of Null"); }
}  // namespace

double Value::ToDouble() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::String: return vb::CDbl(str_);
    default: return num_;
    }
}

float Value::ToSingle() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::String: return vb::CSng(std::string_view(str_));
    case Kind::Single: return static_cast<float>(num_);
    default: return vb::CSng(num_);
    }
}

int16_t Value::ToInteger() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::String: return vb::CInt(std::string_view(str_));
    default: return vb::CInt(num_);
    }
}

int32_t Value::ToLong() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::String: return vb::CLng(std::string_view(str_));
    default: return vb::CLng(num_);
    }
}

bool Value::ToBoolean() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::String: return vb::CBool(str_);
    default: return num_ != 0.0;
    }
}

double Value::ToDate() const { return ToDouble(); }

std::string Value::ToString() const {
    switch (kind_) {
    case Kind::Null: InvalidUseOfNull();
    case Kind::Boolean: return vb::CStr(num_ != 0.0);
    case Kind::Integer:
    case Kind::Long: return vb::CStr(static_cast<int32_t>(num_));
    case Kind::Single: return vb::CStr(static_cast<float>(num_));
    case Kind::Double:
    case Kind::Date: return vb::CStr(num_);
    case Kind::String: return str_;
    }
    return str_;
}

std::string Value::Text() const { return kind_ == Kind::Null ? std::string() : ToString(); }

}  // namespace dao
