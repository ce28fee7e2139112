#pragma once
// Arrays with the index bounds the globals were declared with ("1 To 6", "0 To 21"),
// so that code can index them exactly as the procedures describe. An index outside
// the bounds raises run-time error 9, as the old run time did.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vb/vb_error.h"

template <typename T, int32_t Lo, int32_t Hi>
class BoundedArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int32_t LBound = Lo;
    static constexpr int32_t UBound = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    BoundedArray() : items_(Count) {}

    T& operator()(int32_t i) { return items_[offset(i)]; }
    const T& operator()(int32_t i) const { return items_[offset(i)]; }
    T& operator[](int32_t i) { return items_[offset(i)]; }
    const T& operator[](int32_t i) const { return items_[offset(i)]; }

    // Erase: every element back to 0 / empty.
    void clear() {
        for (auto& item : items_) item = T{};
    }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + Count; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + Count; }

private:
    static std::size_t offset(int32_t i) {
        if (i < Lo || i > Hi) throw vb::VbError(vb::errSubscript);
        return static_cast<std::size_t>(i - Lo);
    }
    std::vector<T> items_;
};

// The large two-dimensional arrays are the batches' buffers (142,000 texts): they get
// their elements when first written, not at the start of every program and test.
// Until then every element reads as empty.
template <typename T, int32_t Lo1, int32_t Hi1, int32_t Lo2, int32_t Hi2>
class BoundedArray2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);

public:
    static constexpr std::size_t Rows = static_cast<std::size_t>(Hi1 - Lo1 + 1);
    static constexpr std::size_t Cols = static_cast<std::size_t>(Hi2 - Lo2 + 1);

    T& operator()(int32_t i, int32_t j) {
        const std::size_t k = offset(i, j);
        if (items_.empty()) [[unlikely]]
            items_.resize(Rows * Cols);
        return items_[k];
    }
    const T& operator()(int32_t i, int32_t j) const {
        const std::size_t k = offset(i, j);
        if (items_.empty()) [[unlikely]]
            return empty_;
        return items_[k];
    }

    void clear() {
        for (auto& item : items_) item = T{};
    }
    // Whether the elements exist yet (they do from the first write on).
    bool Built() const { return !items_.empty(); }

private:
    static std::size_t offset(int32_t i, int32_t j) {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) throw vb::VbError(vb::errSubscript);
        return static_cast<std::size_t>(i - Lo1) * Cols + static_cast<std::size_t>(j - Lo2);
    }
    static inline const T empty_{};
    std::vector<T> items_;
};
