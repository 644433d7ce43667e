#pragma once
#include <stdexcept>

namespace mg {

// An expectation of a QA script that did not hold: reported, and the script goes on.
struct ExpectFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A QA script that cannot go on: a bad command, a missing object.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace mg
