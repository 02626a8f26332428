/*
 * Collects a key's characters and parses them only on request; a minus, a long pause or a full
 * buffer empties it first.
 */
#include "TypedKey.h"

#include "NumberText.h"

bool TypedKey::Type(char32_t c, std::int64_t now)
{
    if ((c < U'0' || c > U'9') && c != U'-')
        return false;
    if (now - last > Pause || c == U'-' || typed.size() >= Longest)
        typed.clear();
    last = now;
    typed += char(c);
    return true;
}

std::optional<std::int32_t> TypedKey::Key() const
{
    return NumberFromText(typed);
}
