#pragma once

#include <span>

// The main window's menus, the same on both front ends: the menus of the menu bar in order, each
// with its items in order, their captions and shortcuts. The items of «Действие» before its
// own are the operations' (Operation.h).

// The platform's usual key for a command, which the desktop gives it; a browser keeps these keys
// for itself, so the page gives none.
enum class UsualKey
{
    None,
    Open,
    Save,
    Quit,
    HelpContents,
    Presentation, // F5, as presentation programs start a show; a browser reloads the page by it
};

enum class MenuItemKind
{
    Command,    // does its work
    Switch,     // on or off, checked while on
    Choice,     // one of the choices beside it, checked while chosen
    Operations, // the operations' items, in their order and groups, each with its shortcut
};

struct MenuItemRow
{
    // On both front ends: the window's object name and the page's element id.
    const char *name = nullptr;
    const char *caption = nullptr; // context "TForm1"; none for the operations
    MenuItemKind kind = MenuItemKind::Command;
    const char *shortcut = ""; // on both front ends, as a key sequence's text ("Ctrl+Shift+Z")
    UsualKey usualKey = UsualKey::None;
    bool startsGroup = false; // a separator before it
    bool desktopOnly = false; // the page has no such item
};

struct MenuRow
{
    const char *name = nullptr;
    const char *caption = nullptr; // context "TForm1"
    std::span<const MenuItemRow> items;
};

// The menus of the menu bar, in order.
std::span<const MenuRow> MainMenuRows();
