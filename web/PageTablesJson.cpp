// Build tool, run under node: the core's tables that the page needs before its core has
// started, as one JSON object, which the page embeds:
//   {menus: [{name, caption, items: [{name, caption, kind, shortcut, startsGroup}]}],
//    settings: {name: {key, kind, onAtFirst}}}
// The menus are the menu bar's (Menus.h), the page's items only, each caption [context, Russian
// text] for the page's texts to translate; an item's kind is 'command', 'switch', 'choice' or
// 'operations' (where the operations' items go). The settings are those the page keeps
// (Settings.h), by their names, with their keys in the browser's storage; a kind is 'switch',
// 'text', 'place' or 'number'.
//
//   node page-tables-json.js <out.json>

#include "JsonString.h"
#include "Menus.h"
#include "Settings.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

const char *const CaptionContext = "TForm1"; // of every caption in Menus.h

std::string Caption(const char *caption)
{
    return std::string("[") + JsonString(CaptionContext) + "," + JsonString(caption) + "]";
}

const char *KindName(MenuItemKind kind)
{
    switch (kind) {
    case MenuItemKind::Command:
        return "command";
    case MenuItemKind::Switch:
        return "switch";
    case MenuItemKind::Choice:
        return "choice";
    case MenuItemKind::Operations:
        return "operations";
    }
    return "command";
}

const char *KindName(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Switch:
        return "switch";
    case SettingKind::Text:
        return "text";
    case SettingKind::Place:
        return "place";
    case SettingKind::Number:
        return "number";
    }
    return "text";
}

std::string MenuItemJson(const MenuItemRow &row)
{
    std::string json = "{\"kind\":" + JsonString(KindName(row.kind));
    if (row.name)
        json += ",\"name\":" + JsonString(row.name);
    if (row.caption)
        json += ",\"caption\":" + Caption(row.caption);
    json += ",\"shortcut\":" + JsonString(row.shortcut);
    json += std::string(",\"startsGroup\":") + (row.startsGroup ? "true" : "false");
    return json + "}";
}

std::string MenusJson()
{
    std::string json = "[";
    for (const MenuRow &menu : MainMenuRows()) {
        if (json.size() > 1)
            json += ",";
        json += "{\"name\":" + JsonString(menu.name) + ",\"caption\":" + Caption(menu.caption) +
                ",\"items\":[";
        bool first = true;
        for (const MenuItemRow &row : menu.items) {
            if (row.desktopOnly)
                continue;
            json += (first ? "" : ",") + MenuItemJson(row);
            first = false;
        }
        json += "]}";
    }
    return json + "]";
}

std::string SettingsJson()
{
    std::string json = "{";
    for (const SettingRow &row : Settings()) {
        if (!row.pageKey)
            continue;
        if (json.size() > 1)
            json += ",";
        json += JsonString(row.name) + ":{\"key\":" + JsonString(row.pageKey) +
                ",\"kind\":" + JsonString(KindName(row.kind)) +
                ",\"onAtFirst\":" + (row.onAtFirst ? "true" : "false") + "}";
    }
    return json + "}";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: page-tables-json <json file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "{\"menus\":" << MenusJson() << ",\"settings\":" << SettingsJson() << "}\n";
    return out.good() ? 0 : 1;
}
