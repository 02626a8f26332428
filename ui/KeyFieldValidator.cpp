/*
 * Answers Acceptable or Invalid, never Intermediate, so an edit that breaks the rule is refused at
 * once.
 */
#include "KeyFieldValidator.h"

#include "KeyRule.h"

QValidator::State KeyFieldValidator::validate(QString &input, int &) const
{
    return keepsTheRule(input) ? Acceptable : Invalid;
}

bool KeyFieldValidator::keepsTheRule(const QString &text)
{
    return KeepsKeyFieldRule(std::size_t(text.size()), text.startsWith(u'-'));
}
