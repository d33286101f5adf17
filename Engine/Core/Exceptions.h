#pragma once
// Programming and configuration errors. Each derives from the matching standard exception,
// so callers may catch either; expected failures never throw (they go through callbacks).

#include <stdexcept>
#include <string>

namespace engine {

struct InvalidOperationException : std::logic_error {
    using std::logic_error::logic_error;
};
struct ArgumentException : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct ArgumentOutOfRangeException : std::out_of_range {
    using std::out_of_range::out_of_range;
};
struct FormatException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct OverflowException : std::overflow_error {
    using std::overflow_error::overflow_error;
};
struct NullReferenceException : std::logic_error {
    using std::logic_error::logic_error;
};
struct InvalidCastException : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace engine
