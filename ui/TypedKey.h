#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <optional>

// A key typed on the picture, digit by digit: a pause of a second, or Reset (Enter), starts a
// new one.
class TypedKey
{
public:
    static constexpr qint64 Pause = 1000; // milliseconds

    // Takes a typed character: true for a digit or a minus, which the key is made of.
    bool Type(QChar c);
    // The key typed so far, when what is typed makes one.
    std::optional<std::int32_t> Key() const;
    void Reset() { typed.clear(); }

private:
    QString typed;
    QElapsedTimer sinceLast;
};
