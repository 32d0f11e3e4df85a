#pragma once

#include <map>
#include <set>
#include <string_view>

#include "base/json.hpp"

namespace tarkon {

/// A set that files write as an object of flags: {"tankGeneral": true}. A plain list of its members is read too.
template <class Key>
void describeFlagSet(json::Node& node, std::string_view name, std::set<Key>& set) {
    if (!node.reading() && set.empty()) return;
    node.member(name, [&set](json::Node& flags) {
        if (!flags.reading()) {
            std::map<Key, bool> written;
            for (const Key& key : set) written[key] = true;
            return flags.value(written);
        }
        set.clear();
        flags.eachMember([&set](std::string_view key, json::Node& entry) {
            Key member{};
            bool isSet = true;
            if (entry.kind() == json::Kind::boolean) {
                member = entry.keyOf<Key>(key);
                entry.value(isSet);
            } else {
                entry.value(member);
            }
            if (isSet) set.insert(member);
        });
    });
}

}  // namespace tarkon
