#pragma once

#include <memory>
#include <utility>

namespace tarkon {

/// An optional value on the heap, copied and compared as a value: for a record that holds another of its own type.
template <class T>
class Box {
public:
    Box() = default;
    Box(T value) : value_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(Box other) noexcept {
        value_.swap(other.value_);
        return *this;
    }
    ~Box() = default;

    explicit operator bool() const { return value_ != nullptr; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }

    bool operator==(const Box& other) const { return value_ && other ? *value_ == *other : !value_ && !other; }

private:
    std::unique_ptr<T> value_;
};

}  // namespace tarkon
