#include "KeyFieldValidator.h"

QValidator::State KeyFieldValidator::validate(QString &input, int &) const
{
    return keepsTheRule(input) ? Acceptable : Invalid;
}

bool KeyFieldValidator::keepsTheRule(const QString &text)
{
    return text.size() <= 2 || (text.size() == 3 && text.startsWith(u'-'));
}
