#pragma once
#include <variant>

namespace mg {

// One field of a record that Helper stores as XML: the name of its element and the member
// that holds its value. A record lists its fields in stored order with a static
// constexpr fields() and names its root element with a static xmlName.
template <class Record>
struct RecordField {
    const char* name;
    std::variant<int Record::*, float Record::*> member;
};

}  // namespace mg
