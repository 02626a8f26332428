#pragma once

#include "LessonLink.h"

#include <string>

class Lesson;

// The lesson as a title names it: its action and key («Удалить: ключ 50»), or «Дерево» while no
// action is chosen.
std::string LessonTitle(const Lesson &lesson);

// The name, without an extension, that a save dialog suggests for the lesson: its action and
// key («удаление-50», «удаление-минус-5»), the action alone («прямой-обход»), or «урок».
std::string LessonFileName(const Lesson &lesson);

// The short confirmation that a link to the lesson was copied, naming the lesson and, for a
// link to the step shown, the step.
std::string CopiedLinkNote(const Lesson &lesson, LinkStart start);

// The short confirmation that a file was saved, naming it (its name without the folder).
std::string SavedFileNote(const std::string &fileName);
