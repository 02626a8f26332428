#include "KeyFieldValidator.h"

QValidator::State KeyFieldValidator::validate(QString &input, int &) const
{
    if (input.size() >= 3 && !input.startsWith(u'-'))
        return Invalid;
    return Acceptable;
}
