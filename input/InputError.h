#pragma once

#include <stdexcept>

// An error that ends a handler. what() is the message in UTF-8, exactly as the error box
// shows it before it adds its full stop.
class InputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
