/*
 * Holds the main menu as constant tables: one array of items for each menu, and one array that
 * ties them to the menus' names and captions. MainMenuRows hands out that last array, and the
 * items are reached through it. Captions are stored untranslated, marked under the "TForm1"
 * context, so they have to be translated when shown.
 */
#include "Menus.h"

#include "TextMarks.h"

namespace {

using enum MenuItemKind;

// Fields left out take MenuItemRow's defaults, and those given must follow the order of its
// declaration or the table does not compile. A row has either a usualKey or a shortcut written
// out, never both. The names are unique across the tables but do not follow the order of the rows,
// so an item is best found by name, not by position.
constexpr MenuItemRow FileItems[] = {
    {.name = "N12", .caption = QT_TRANSLATE_NOOP("TForm1", "Создать из списка…")},
    {.name = "N13", .caption = QT_TRANSLATE_NOOP("TForm1", "Случайное дерево…")},
    {.name = "N5", .caption = QT_TRANSLATE_NOOP("TForm1", "Загрузить"), .usualKey = UsualKey::Open},
    {.name = "N10",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Сохранить дерево…"),
     .usualKey = UsualKey::Save},
    {.name = "N11", .caption = QT_TRANSLATE_NOOP("TForm1", "Сохранить рисунок…")},
    {.name = "N14", .caption = QT_TRANSLATE_NOOP("TForm1", "Ссылка на урок"), .startsGroup = true},
    {.name = "N26", .caption = QT_TRANSLATE_NOOP("TForm1", "Ссылка на этот шаг")},
    // The page's links are made on its own address.
    {.name = "N27",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Адрес страницы для ссылок…"),
     .desktopOnly = true},
    {.name = "N15", .caption = QT_TRANSLATE_NOOP("TForm1", "Сохранить урок как страницу…")},
    {.name = "N16", .caption = QT_TRANSLATE_NOOP("TForm1", "Раздаточный материал…")},
    {.name = "N25", .caption = QT_TRANSLATE_NOOP("TForm1", "Сохранить задания для курса…")},
    // A page is closed as the browser closes it.
    {.name = "N6",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Выход"),
     .usualKey = UsualKey::Quit,
     .startsGroup = true,
     .desktopOnly = true},
};

constexpr MenuItemRow EditItems[] = {
    {.name = "N18", .caption = QT_TRANSLATE_NOOP("TForm1", "Отменить"), .shortcut = "Ctrl+Z"},
    {.name = "N19",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Повторить"),
     .shortcut = "Ctrl+Shift+Z"},
};

// The switches come first and an ordinary item follows in a group of its own. The link's `still`
// flag is the reverse of «Плавные переходы»: it is set when that switch is off.
constexpr MenuItemRow ViewItems[] = {
    {.name = "N8", .caption = QT_TRANSLATE_NOOP("TForm1", "Пояснения"), .kind = Switch},
    {.name = "N9",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Метки не только цветом"),
     .kind = Switch},
    {.name = "N20", .caption = QT_TRANSLATE_NOOP("TForm1", "Границы поддеревьев"), .kind = Switch},
    {.name = "NSmoothTransitions",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Плавные переходы"),
     .kind = Switch},
    {.name = "N28",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Показ на весь экран"),
     .usualKey = UsualKey::Presentation,
     .startsGroup = true},
};

// The first row has no name or caption, only its kind, which stands for the operations; code that
// walks the rows must look at the kind before using the name. The two choices are the alternatives
// of Replacement, and only the first starts a group, so they stay together.
constexpr MenuItemRow ActionItems[] = {
    {.kind = Operations},
    {.name = "NDeleteByPredecessor",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Удалять с заменой на предшественника"),
     .kind = Choice,
     .startsGroup = true},
    {.name = "NDeleteBySuccessor",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Удалять с заменой на преемника"),
     .kind = Choice},
};

constexpr MenuItemRow ModeItems[] = {
    {.name = "N23",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Тренировка"),
     .kind = Switch,
     .shortcut = "Ctrl+T"},
    {.name = "N24", .caption = QT_TRANSLATE_NOOP("TForm1", "Задания…")},
};

constexpr MenuItemRow HelpItems[] = {
    {.name = "N3",
     .caption = QT_TRANSLATE_NOOP("TForm1", "Помощь"),
     .usualKey = UsualKey::HelpContents},
    {.name = "N4", .caption = QT_TRANSLATE_NOOP("TForm1", "О программе")},
};

// The item arrays must be defined above this one, which refers to them. A new array of items is
// out of reach until it has a row here.
constexpr MenuRow Menus[] = {
    {"N1", QT_TRANSLATE_NOOP("TForm1", "Файл"), FileItems},
    {"N17", QT_TRANSLATE_NOOP("TForm1", "Правка"), EditItems},
    {"N7", QT_TRANSLATE_NOOP("TForm1", "Вид"), ViewItems},
    {"N21", QT_TRANSLATE_NOOP("TForm1", "Действие"), ActionItems},
    {"N22", QT_TRANSLATE_NOOP("TForm1", "Режим"), ModeItems},
    {"N2", QT_TRANSLATE_NOOP("TForm1", "Справка"), HelpItems},
};

} // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole program
// and nothing is copied.
std::span<const MenuRow> MainMenuRows()
{
    return Menus;
}
