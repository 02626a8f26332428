#pragma once

#include <QValidator>

// The key field's rule (KeyRule.h): three characters only when the first is a minus sign, so
// the field never holds more than a sign and two digits. The length limit itself is the
// field's maximum length.
class KeyFieldValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;

    // At most two characters, or three when the first is "-".
    static bool keepsTheRule(const QString &text);
};
