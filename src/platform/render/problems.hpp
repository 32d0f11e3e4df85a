#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.hpp"

namespace tarkon::platform::detail {

/// What the stage was asked to show and could not. Each is logged once.
class Problems {
public:
    void report(std::string problem) {
        if (std::find(all_.begin(), all_.end(), problem) != all_.end()) return;
        log::error("{}", problem);
        all_.push_back(std::move(problem));
    }

    [[nodiscard]] const std::vector<std::string>& all() const { return all_; }

private:
    std::vector<std::string> all_;
};

}  // namespace tarkon::platform::detail
