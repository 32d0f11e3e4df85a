#pragma once

namespace tarkon::json {

/// All that a header needs in order to declare a record's `describe`; see base/json.hpp.
class Node;

}  // namespace tarkon::json
