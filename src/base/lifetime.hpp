#pragma once

#include <memory>
#include <utility>

namespace tarkon {

/// Ties callbacks to their owner: hold one as a member, and what it guards does nothing once the owner is gone.
/// For use on one thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Disarms everything guarded so far.
    void reset() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace tarkon
