#pragma once

#include "Lesson.h"

#include <string>
#include <vector>

// A lesson kept beside the main window in a test, fed the doings of the user that the test
// does to the window, so that it tells what the window must show.

// Typing over the key field's text, as MainWindowTest::typeKey does: selecting all and
// deleting it is an edit when there was text, and so is each character typed.
inline void TypeKey(Lesson &lesson, const std::string &text)
{
    if (!lesson.Controls().keyText.empty())
        lesson.EditKey("");
    for (std::size_t length = 1; length <= text.size(); ++length)
        lesson.EditKey(text.substr(0, length));
}

// What MainWindowTest::buildTree does: "Создать", then every key inserted with "Добавить" and
// pressed through to its end, n + 2 presses for the key inserted into n nodes.
inline void BuildTree(Lesson &lesson, const std::vector<int> &keys)
{
    lesson.CreateEmptyTree();
    if (keys.empty())
        return;
    lesson.ChooseAction(Operation::Insert);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        TypeKey(lesson, std::to_string(keys[n]));
        for (std::size_t press = 0; press <= n + 1; ++press)
            lesson.Next();
    }
}
