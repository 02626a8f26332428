#pragma once

#include <string>

// A JSON string literal on one line, for the page's build tools. "<", ">" and "&" are escaped
// too, so that the literal can stand inside an HTML element without ending it.
inline std::string JsonString(const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}
