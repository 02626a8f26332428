#pragma once

#include <span>

// What the program keeps between runs: on the desktop in its settings file
// (kronolis/kronolis.conf in the user's configuration folder), on the page in the browser's
// storage. Each setting has one row here: its name in each front end's store, and its value
// until the user sets it. A front end only stores them.
enum class Setting
{
    Folder,               // the folder the file dialogs open in: the one last used, while it exists
    ExplanationsOpen,     // the explanations are open: set when the user opens or closes them
    ExplanationsPosition, // where the window «Пояснения» was, its frame's top left corner
    ShapeMarks,           // «Метки не только цветом»
    SubtreeBounds,        // «Границы поддеревьев»
    DeleteBySuccessor, // «Удалять с заменой на преемника»: on for the successor
    PageAddress, // «Адрес страницы для ссылок…»: the base of the links copied
    Language, // the page's language ("ru" or "en"), once the user chose one
    Zoom,     // the picture's zoom over its view's own size (ViewScale.h's Zoom), 1 at first
    SmoothTransitions, // «Плавные переходы»: the picture glides from one step to the next
};

// A switch is on or off; a text, a place or a number is none until the user sets it.
enum class SettingKind
{
    Switch,
    Text,
    Place,
    Number,
};

struct SettingRow
{
    Setting setting;
    const char *name;       // as the page's script knows it
    const char *desktopKey; // in the desktop's settings file; nullptr where it keeps none
    const char *pageKey;    // in the page's localStorage; nullptr where it keeps none
    SettingKind kind;
    bool onAtFirst = false; // a switch's value until the user sets it
};

// Every setting, in the order of Setting.
std::span<const SettingRow> Settings();
const SettingRow &RowOf(Setting setting);
