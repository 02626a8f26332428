/*
 * Collects typed characters into a number, starting over when too long passes between two of them.
 */
#include "TypedKey.h"

bool TypedKey::Type(QChar c)
{
    if (!c.isDigit() && c != QLatin1Char('-'))
        return false;
    if (!sinceLast.isValid() || sinceLast.elapsed() > Pause)
        typed.clear();
    sinceLast.start();
    // A minus starts a key afresh.
    if (c == QLatin1Char('-'))
        typed.clear();
    typed += c;
    return true;
}

std::optional<std::int32_t> TypedKey::Key() const
{
    // Empty text, a lone minus or an overflow fails the conversion.
    bool ok = false;
    const int key = typed.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::int32_t(key);
}
