#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// The error box: how an error that ends a handler is shown to the user.

// The program file's name without folder and extension, every letter after the first in
// lower case.
QString ErrorBoxTitle();

// The message with a full stop appended when its last character sorts after a full stop.
QString ErrorBoxText(const QString &message);

// Shows the box: a critical message box with one OK button, modal.
void ShowErrorBox(const QString &message);

// What ShowErrorBox calls with the title and the text; tests replace it to read the box
// without a modal loop. Returns the function it replaces.
using ErrorBoxFunction = std::function<void(const QString &title, const QString &text)>;
ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction function);

// Runs a handler; an error it raises ends it there and is shown in the error box.
template <class Handler> void RunHandler(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

// A slot that runs the handler through RunHandler, whatever the signal's arguments.
template <class Handler> auto Guarded(Handler handler)
{
    return [handler](auto &&...) { RunHandler(handler); };
}
